// The smaller parts of the delivered content: test types, game records that can be reached, game.dat,
// pictures, the title pages and the user pictures, the dictionary check on the delivered word list, lesson
// titles and levels.
#include "content_builder/tsv_table.h"
#include "core/c_filesystem.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/c_skupina.h"
#include "delivered_content_fixture.h"
#include "platform/program_folder.h"
#include "platform/text_file_1250.h"
#include "ui/skin/c_skupina_skiny.h"
#include "vocabulary/mdb_existence.h"

#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <deque>

namespace {

TEST_F(DeliveredContent, TestTypesArePresetsOfEveryKind) {
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM zkouseni")), 6);
    // Besides being delivered rows with a name and a description, the test types may not have
    // sebehodnoceni and HadatZnovu switched on together; either one alone is accepted.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM zkouseni WHERE user <> 0 OR idz_puvodni <> 0 OR "
                                   "nazev = '' OR popis = '' OR (sebehodnoceni <> 0 AND HadatZnovu <> 0)")),
              0);
    // Each condition is appended to the query below and needs at least one matching row. The kinds
    // are not exclusive: a preset with typed English and a time limit counts for both. Flags are
    // compared with <> 0, so a stored 1 and a stored -1 both count as on.
    const std::pair<const char*, const char*> kinds[] = {
        {"typed English", "ZpusobZkouseni = 0 AND ocekavanaanglicky <> 0"},
        {"typed Czech", "ZpusobZkouseni = 0 AND ocekavanaanglicky = 0"},
        {"recall", "ZpusobZkouseni = 1"},
        {"picture choice", "ZpusobZkouseni = 2 AND FiltrObrazek <> 0"},
        {"listening", "zobrazprvni = 0 AND zvuknazacatku <> 0 AND FiltrZvuk <> 0"},
        {"irregular forms", "FiltrNepravidelne <> 0 AND (NepravMin <> 0 OR NepravPricesti <> 0)"},
        {"timed", "timeword > 0 OR timeletter > 0"},
    };
    for (const auto& [kind, where] : kinds)
        EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM zkouseni WHERE ") + QLatin1String(where)), 1)
            << kind;
}

TEST_F(DeliveredContent, TheTestTypeAtIndexThreeByNameIsAPlainEverydayTest) {
    // OFFSET 3 skips three rows, so this is the fourth test type in the order of names. Renaming a
    // preset, or adding one that sorts before it, moves another row to this place and can fail the
    // test.
    auto rows = db.query(QStringLiteral("SELECT nazev, ZpusobZkouseni, timeword, timeletter, FiltrObrazek, "
                                        "FiltrZvuk, FiltrVysvetleni, FiltrNepravidelne FROM zkouseni "
                                        "ORDER BY nazev LIMIT 1 OFFSET 3"));
    ASSERT_FALSE(rows.eof());
    // Fields 1 to 7 are the selected columns after the name: no other way of testing than 0, no
    // time limits and no filter. The bound must follow when a column is added to the query.
    for (int field = 1; field <= 7; ++field)
        EXPECT_EQ(rows.field(field).toInt(), 0) << rows.field(0).toString().toStdString() << " " << field;
}

// The English word list in lower case.
QSet<QString> englishWords(platform::db::Connection& db) {
    QSet<QString> words;
    // Lower case is needed because the helpers below compare strings exactly and fewestSteps tries
    // only the letters a to z.
    for (auto rows = db.query(QStringLiteral("SELECT slovo FROM anglSLova")); !rows.eof(); rows.moveNext())
        words.insert(rows.field(0).toString().toLower());
    return words;
}

// The fewest words between the two in a ladder whose rows differ in one letter, or -1 when none exists.
int fewestSteps(const QString& from, const QString& to, const QSet<QString>& words) {
    // This is a breadth-first search. The hash holds each word's distance from the start and also
    // marks the words already reached, so none is queued twice and the search ends.
    QHash<QString, int> distance{{from, 0}};
    std::deque<QString> open{from};
    while (!open.empty()) {
        const QString word = open.front();
        open.pop_front();
        // Words leave the queue in order of distance, so the first arrival at the target is by a
        // shortest ladder. With dog, cog, cot, cat the distance is 3 and the result is 2, the
        // words in between. Equal words have distance 0 and so give -1 too.
        if (word == to)
            return distance.value(word) - 1;
        // Letters are replaced but not added or removed, so words of different lengths end in -1.
        // A word of three letters gives 3 * 26 = 78 candidates, including the word itself, which
        // is already in the hash.
        for (int i = 0; i < word.size(); ++i) {
            for (char16_t c = u'a'; c <= u'z'; ++c) {
                QString next = word;
                next[i] = QChar(c);
                // Only words of the list are queued. The target must therefore be in the list,
                // while the starting word is accepted without being looked up.
                if (words.contains(next) && !distance.contains(next)) {
                    distance.insert(next, distance.value(word) + 1);
                    open.push_back(next);
                }
            }
        }
    }
    return -1;
}

// How many other words of the list can be laid from the word's letters.
int subWords(const QString& word, const QSet<QString>& words) {
    QHash<QChar, int> letters;
    for (const QChar c : word)
        ++letters[c];
    int found = 0;
    for (const QString& candidate : words) {
        // Each candidate uses up its own copy of the letter counts, so one candidate does not take
        // letters from the next.
        QHash<QChar, int> left = letters;
        bool fits = candidate != word;
        // A letter that the word lacks starts at 0 in the hash and drops to -1, the same as a
        // letter used too often. From "eat", "tea" fits, but "tee" fails at its second e. Once
        // fits is false, nothing more is counted down.
        for (const QChar c : candidate)
            fits = fits && --left[c] >= 0;
        found += fits ? 1 : 0;
    }
    return found;
}

TEST_F(DeliveredContent, GameRecordsAreTheDeliveryRowsAndCanBeReached) {
    const QSet<QString> words = englishWords(db);
    QStringList ladders;
    for (auto rows = db.query(QStringLiteral("SELECT slovoa, slovob, rekord, jmeno FROM rekordyPromeny ORDER "
                                             "BY id"));
         !rows.eof(); rows.moveNext()) {
        const QString from = rows.field(0).toString(), to = rows.field(1).toString();
        ladders << from + u'>' + to + u' ' + rows.field(2).toString() + u' ' + rows.field(3).toString();
        const int steps = fewestSteps(from.toLower(), to.toLower(), words);
        // The record must not be better than the shortest ladder allows: DOG>CAT with 5 needs a
        // ladder with at most 5 words in between. A result of -1 fails the first half of the
        // condition.
        EXPECT_TRUE(steps >= 0 && steps <= rows.field(2).toInt()) << from.toStdString() << " " << steps;
    }
    // The rows are compared as one text in the order of their ids, so a changed word, number, name
    // or order fails here.
    EXPECT_EQ(ladders.join(u','),
              QStringLiteral("DOG>CAT 5 Tarvenix,LOVE>HATE 9 Tarvenix,HEAD>FOOT 7 Tarvenix,LIE>EAT 4 "
                             "Tarvenix,HELL>BACK 8 Tarvenix,DROP>PICK 15 Tarvenix,EAR>EYE 10 Tarvenix,"
                             "BOOK>READ 10 Tarvenix,FRY>PAN 8 Tarvenix,SEX>BED 4 Tarvenix"));
    QStringList boxes;
    for (auto rows = db.query(QStringLiteral("SELECT slovo, score, user FROM rekordyKrabice ORDER BY id"));
         !rows.eof(); rows.moveNext()) {
        boxes << rows.field(0).toString() + u' ' + rows.field(1).toString() + u' ' + rows.field(2).toString();
        // The score is held against the number of other listed words that the letters can form, so
        // SUPERMARKET with 30 needs at least 30 of them. Removing words from the English list can
        // break this.
        EXPECT_GE(subWords(rows.field(0).toString().toLower(), words), rows.field(1).toInt())
            << rows.field(0).toString().toStdString();
    }
    EXPECT_EQ(boxes.size(), 10);
    EXPECT_TRUE(boxes.contains(QStringLiteral("SUPERMARKET 30 Tarvenix"))) << boxes.join(u',').toStdString();
    EXPECT_TRUE(boxes.contains(QStringLiteral("DICTIONARY 25 Tarvenix"))) << boxes.join(u',').toStdString();
}

TEST_F(DeliveredContent, GameFileHoldsGroupsOfPlayableExistingWords) {
    const QString path = program.filePath(QStringLiteral("game.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes are read apart from the decoded text because the line ends are checked on
    // them. Equal counts of "\n" and "\r\n" mean that no line feed stands without its carriage
    // return.
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    const platform::TextReadResult text = platform::readText1250(path);
    ASSERT_EQ(text.error, platform::TextFileError::None);
    const QStringList lines = text.text.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 10);
    EXPECT_LE(lines.size(), 101);
    // One or more numbers separated by single commas: "12,7,301" matches, while "12,,7" and a
    // comma at the end do not. The list is what follows the first @ of the line, so a second @
    // would land in it and fail as well.
    const QRegularExpression ids(QStringLiteral("^[0-9]+(,[0-9]+)*$"));
    for (const QString& line : lines) {
        const QString name = line.section(u'@', 0, 0);
        const QString list = line.section(u'@', 1);
        EXPECT_TRUE(ids.match(list).hasMatch()) << line.toStdString();
        int playable = 0;
        for (const QString& id : list.split(u',')) {
            auto rows = db.query(
                QStringLiteral("SELECT slovo, forma FROM slovnik WHERE idw = ? AND user = 0"), {id.toInt()});
            // An assertion is needed here since the fields of the row are read next; an unknown id
            // ends the test at once.
            ASSERT_FALSE(rows.eof()) << name.toStdString() << ": " << id.toStdString();
            // A group may hold words that do not qualify, but at least 16 must pass
            // NeobsahujeNepovolene and have a forma other than 5.
            if (Main_hlavni::NeobsahujeNepovolene(rows.field(0).toString()) && rows.field(1).toInt() != 5)
                ++playable;
        }
        EXPECT_GE(playable, 16) << name.toStdString();
    }
}

TEST_F(DeliveredContent, PicturesAreWhiteBackedSquaresForEveryPictureLesson) {
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM slovnik WHERE obsahujeobrazek <> 0")), 400);
    const QDir pictures(program.filePath(QStringLiteral("PicBank")));
    QStringList faults;
    for (auto rows = db.query(QStringLiteral("SELECT obrazek FROM slovnik WHERE obsahujeobrazek <> 0"));
         !rows.eof(); rows.moveNext()) {
        const QImage picture(pictures.filePath(rows.field(0).toString()));
        // The size is compared first, so the two pixels are read only from an image of 100 by 100.
        // A picture that fails to load has another size and is reported without reaching them. The
        // limit of 245 out of 255 accepts corners that are slightly off pure white.
        if (picture.size() != QSize(100, 100) || qGray(picture.pixel(0, 0)) < 245 ||
            qGray(picture.pixel(99, 99)) < 245)
            faults << rows.field(0).toString();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u' ').toStdString();
    const content::TsvTable lessons =
        content::TsvTable::read(QStringLiteral(TARVENIX_DATA_DIR "/picture_lessons.tsv"));
    // Each lesson named in the table needs at least 12 words with the picture flag set.
    for (int r = 0; r < lessons.rowCount(); ++r)
        EXPECT_GE(
            count(QStringLiteral("SELECT count(*) FROM slovnik_spojeni s JOIN slovnik w ON w.idw = s.idw "
                                 "WHERE s.idc = ? AND w.obsahujeobrazek <> 0"),
                  {lessons.number(r, QStringLiteral("lesson_id"))}),
            12)
            << lessons.text(r, QStringLiteral("title")).toStdString();
}

TEST_F(DeliveredContent, EveryDeliveredLessonHasATitlePageThatTheChooserFinds) {
    // The program on the copy of data.dat, with the staged title pages and skins.
    for (const QString& folder : {QStringLiteral("Titlepage"), QStringLiteral("Skiny")})
        ASSERT_TRUE(QFile::link(program.filePath(folder), m_copy.filePath(folder)));
    // The folder is set before the database is opened, so that the program's own classes work on
    // the copy and the linked folders.
    platform::setProgramFolder(m_copy.path());
    DB_Init::OtevriDatabazi();
    QStringList faults;
    int lessons = 0;
    for (auto rows = db.query(QStringLiteral("SELECT titulek FROM clanky WHERE user = 0")); !rows.eof();
         rows.moveNext()) {
        ++lessons;
        C_skupina lekce;
        lekce.setNazev(rows.field(0).toString());
        // Found by the chooser's own search, under the lesson's whole name rather than a shorter one.
        if (!lekce.ObsahujeObrazek() || !FileSystem().ExistujeObrazekSkupinySoubor(lekce.Nazev()))
            faults << lekce.Nazev() + QStringLiteral(": not found");
        else if (lekce.ZobrazObrazek().size() != QSize(327, 303))
            faults << lekce.Nazev() + QStringLiteral(": does not load at the title picture's size");
    }
    // Without this bound an empty clanky table would pass, as the loop would then find no faults.
    EXPECT_GE(lessons, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The loop asks for a page for each lesson; the equal number asks the reverse, since a GIF
    // left over from a lesson no longer delivered would raise the count.
    EXPECT_EQ(QDir(program.filePath(QStringLiteral("Titlepage"))).entryList({QStringLiteral("*.gif")}).size(),
              lessons)
        << "no title page of a lesson that is not delivered";
}

TEST_F(DeliveredContent, TheBlankTitlePageAndTheUserPicturesLoad) {
    // A null image means that the file is missing or cannot be decoded, so this checks more than
    // its presence.
    EXPECT_FALSE(QImage(program.filePath(QStringLiteral("Titlepage/none.jpg"))).isNull());
    const QImage newUser(program.filePath(QStringLiteral("user_pic/s86.gif")));
    EXPECT_FALSE(newUser.isNull());
    EXPECT_GE(QDir(program.filePath(QStringLiteral("user_pic"))).entryList({QStringLiteral("*.gif")}).size(),
              8);
}

TEST_F(DeliveredContent, TheDictionaryCheckKnowsRealWords) {
    platform::setProgramFolder(m_copy.path());
    DB_Init::OtevriDatabazi();
    // The capitals in "DOG" must not matter, and "a" and "I" are the single letters that do count
    // as words, in contrast to "b" below.
    for (const char* known : {"houses", "went", "DOG", "a", "I"})
        EXPECT_TRUE(MDB_Existence::ExistujeSlovo(QString::fromLatin1(known))) << known;
    // No abbreviation, name, single letter or letter's plural counts as a word in a game.
    for (const char* refused : {"xqzt", "PH", "ok", "kHz", "kw", "db", "b", "cs", "Orstralia"})
        EXPECT_FALSE(MDB_Existence::ExistujeSlovo(QString::fromLatin1(refused))) << refused;
}

TEST_F(DeliveredContent, SixteenLessonsHaveEnoughWordsForTheLetterGames) {
    // A word is usable here when instr finds no comma, hyphen, space or apostrophe in it; '''' is
    // SQL for a text of one apostrophe. The inner 16 is the number of such words a lesson needs,
    // the outer 16 the number of such lessons.
    EXPECT_GE(
        count(QStringLiteral(
            "SELECT count(*) FROM clanky c WHERE (SELECT count(*) FROM slovnik_spojeni s JOIN slovnik w ON "
            "w.idw = s.idw WHERE s.idc = c.link AND instr(w.slovo, ',') = 0 AND instr(w.slovo, '-') = 0 "
            "AND instr(w.slovo, ' ') = 0 AND instr(w.slovo, '''') = 0) >= 16")),
        16);
}

TEST_F(DeliveredContent, TheEnglishWordListHoldsLowerCaseLettersOnlyAndNoBlockedWord) {
    // GLOB distinguishes case, so the pattern catches a capital as well as a digit, an accented
    // letter or a space anywhere in the word. The empty text has no character to match and is
    // asked for separately. Of the single letters only a and i are allowed.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM anglSLova WHERE slovo GLOB '*[^a-z]*' OR slovo = '' OR "
                                   "(length(slovo) = 1 AND slovo NOT IN ('a', 'i'))")),
              0);
    const content::TsvTable blocked =
        content::TsvTable::read(QStringLiteral(TARVENIX_DATA_DIR "/blocklist.tsv"));
    for (int r = 0; r < blocked.rowCount(); ++r)
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM anglSLova WHERE slovo = ?"),
                        {blocked.text(r, QStringLiteral("word"))}),
                  0);
}

TEST_F(DeliveredContent, NoLessonTitleStartsWithASeriesKeyAndEveryLevelHasWords) {
    C_Skupina_skiny layouts;
    for (auto rows = db.query(QStringLiteral("SELECT titulek FROM clanky")); !rows.eof(); rows.moveNext()) {
        // One object serves all titles: Lekce is called with the title first, and vybranyRadek is
        // read after it. Each title must lead to the same row, and one that leads elsewhere is
        // printed.
        layouts.Lekce(rows.field(0).toString(), true);
        EXPECT_EQ(layouts.vybranyRadek(), 31) << rows.field(0).toString().toStdString();
    }
    // The levels are the same 1 to 6 that the check of the delivered words allows, each with its
    // own minimum, so a large level cannot make up for a thin one.
    for (int level = 1; level <= 6; ++level)
        EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM slovnik WHERE uroven = ?"), {level}), 100)
            << level;
}

} // namespace
