// The delivered content as the build staged it into the program folder: the folder's entries beside the
// executable, the counts, ids that exist, media that the flags promise, transcriptions the renderer can draw,
// the English word list and the first meanings of common words.
#include "content_builder/example_sentences.h"
#include "content_builder/typed_pronunciation.h"
#include "vocabulary/preved_vyslovnost.h"
#include "delivered_content_fixture.h"
#include "support/slova_popisu_check.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>

namespace {

// The paths are resolved against the program folder itself, not against the copy that the fixture
// makes of data.dat, so this test sees what the build staged there. The checks on folders and
// files are expectations and not assertions, so one run names each entry that is absent or of the
// wrong kind.
TEST_F(DeliveredContent, TheProgramFolderHoldsTheExecutableBesideItsData) {
    for (const char* folder : {"PicBank", "SndBank", "SndBank/spelling.br", "SndBank/spelling.am",
                               "SndBank/spelling.am.female", "user_pic", "Titlepage", "Skiny"})
        EXPECT_TRUE(QFileInfo(program.filePath(QLatin1String(folder))).isDir()) << folder;
    for (const char* file : {"data.dat", "game.dat"})
        EXPECT_TRUE(QFileInfo(program.filePath(QLatin1String(file))).isFile()) << file;
    EXPECT_TRUE(QFileInfo(program.filePath(QStringLiteral("tarvenix"))).isExecutable());
}

// Two sorts of check stand here. The lower bounds leave room for the content to grow, while the
// comparisons with 0 count the rows that break a rule, so a single bad row fails them.
TEST_F(DeliveredContent, HasTheCountsOfTheDeliveredContent) {
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM slovnik WHERE user = 0 AND uroven BETWEEN 1 AND 3")),
              2000);
    // A delivered word has user and idw_puvodni at 0, an id from 1 to 32767 and a level from 1 to
    // 6. The first check of this test asks only about levels 1 to 3, so words of the levels above
    // do not help to reach its 2000.
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM slovnik WHERE user <> 0 OR idw_puvodni <> 0 OR idw < 1 "
                             "OR idw > 32767 OR uroven NOT BETWEEN 1 AND 6")),
        0);
    EXPECT_GE(count(QStringLiteral("SELECT count(DISTINCT idw) FROM ntvary WHERE typ = 1")), 150);
    EXPECT_GE(count(QStringLiteral("SELECT count(DISTINCT idw) FROM ntvary WHERE typ = 3")), 40);
    // The flag is stored as -1, so a word flagged with 1 would be left out of the first count. A
    // word with several rows in ntvary counts once on the other side because of DISTINCT.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM slovnik WHERE nepravidelne = -1")),
              count(QStringLiteral("SELECT count(DISTINCT idw) FROM ntvary")));
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM vety WHERE user = 0")), 3000);
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM vety WHERE preklad <> ''")), 500);
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM anglSLova")), 70000);
    // At least nine tenths of the words need an explanation. Both sides are multiplied rather than
    // divided, so integer division cannot round the share: with 2000 words, 1800 explanations give
    // 18000 against 18000 and pass, 1799 give 17990 and fail.
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM slovnik WHERE vysvetleni <> ''")) * 10,
              count(QStringLiteral("SELECT count(*) FROM slovnik")) * 9);
    // The inner query lists the words with more than 11 sentences and the outer one counts them.
    // Eleven sentences pass, a twelfth makes the word a counted row. The outer count also gives 0
    // where the inner query has no rows.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT count(*) FROM (SELECT idw FROM vety GROUP BY idw HAVING count(*) > 11)")),
              0);
}

TEST_F(DeliveredContent, LessonsHoldBetween16And40ExistingWords) {
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM clanky")), 40);
    // An unchanged delivered lesson has link_puvodni equal to link, unlike a word, whose
    // idw_puvodni is 0. The last link allowed is 2049999999.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM clanky WHERE user <> 0 OR link_puvodni <> link OR "
                                   "odstraneno <> 0 OR link < 1 OR link >= 2050000000")),
              0);
    // The subquery runs once for each lesson and counts its rows that are not marked in odebrat.
    // Both ends of BETWEEN belong to the range, so 16 and 40 pass. A lesson with no rows counts as
    // 0 and is reported too.
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM clanky c WHERE (SELECT count(*) FROM slovnik_spojeni s "
                             "WHERE s.idc = c.link AND s.odebrat = 0) NOT BETWEEN 16 AND 40")),
        0);
    // The bare user is the column of slovnik_spojeni, as the subquery's table is not visible
    // there. A link fails when it is not a delivered one itself, or when its word does not exist
    // or is not a delivered word.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM slovnik_spojeni s WHERE user <> 0 OR NOT EXISTS "
                                   "(SELECT 1 FROM slovnik w WHERE w.idw = s.idw AND w.user = 0)")),
              0);
    // This looks from the links towards the lessons. The range check above starts from clanky, so
    // links whose idc belongs to no lesson would not show up in it.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM slovnik_spojeni s WHERE NOT EXISTS "
                                   "(SELECT 1 FROM clanky c WHERE c.link = s.idc)")),
              0);
}

// NULL and an empty text are different values in SQL, so each is asked for on its own. Most of
// these columns may be empty but not NULL; popis and veta must hold some text as well. Each
// statement counts offending rows, and on failure the statement is printed to show which table is
// at fault.
TEST_F(DeliveredContent, TextColumnsAreNeverNull) {
    const char* checks[] = {
        "SELECT count(*) FROM slovnik WHERE slovo IS NULL OR popis IS NULL OR vysvetleni IS NULL OR "
        "vyslovnost IS NULL OR obrazek IS NULL OR zvuk IS NULL OR popis = ''",
        "SELECT count(*) FROM ntvary WHERE tvar IS NULL OR vyslovnost IS NULL OR zvuk IS NULL",
        "SELECT count(*) FROM vety WHERE veta IS NULL OR preklad IS NULL OR veta = ''",
        "SELECT count(*) FROM clanky WHERE titulek IS NULL OR uvod IS NULL OR keywords IS NULL",
    };
    for (const char* sql : checks)
        EXPECT_EQ(count(QString::fromLatin1(sql)), 0) << sql;
}

TEST_F(DeliveredContent, EveryMeaningIsAWholeMeaning) {
    QStringList faults;
    for (auto rows = db.query(QStringLiteral("SELECT slovo, popis FROM slovnik")); !rows.eof();
         rows.moveNext()) {
        // Meanings are separated by a comma and one space. "pes, fena" gives two good parts, while
        // "pes,fena" stays one part that still holds a comma and is reported. A doubled separator
        // gives an empty part, and a second space after the comma leaves a part that differs from
        // its trimmed text. An empty popis also gives one empty part.
        for (const QString& meaning : rows.field(1).toString().split(QStringLiteral(", "))) {
            if (meaning.isEmpty() || meaning.contains(u',') || meaning.startsWith(u'(') ||
                meaning != meaning.trimmed())
                faults << rows.field(0).toString() + QStringLiteral(": ") + meaning;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The Czech search of the dictionary reads the words of the meanings and the words by length by index.
TEST_F(DeliveredContent, TheDictionarysSearchFindsEveryWordByIndex) {
    EXPECT_EQ(testsupport::rozdilySlovPopisu(db), QStringList());
    // The words of the descriptions must outnumber the dictionary rows. An empty list of
    // differences alone would not show that there is anything to search.
    EXPECT_GT(testsupport::pocetSlovPopisu(db), count(QStringLiteral("SELECT count(*) FROM slovnik")));
    // The table needs exactly as many rows as the constant says, so a change of
    // core::kNejdelsiRazenaDelka must go together with a table of the new size.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM slovnik_delky")), core::kNejdelsiRazenaDelka);
}

TEST_F(DeliveredContent, EverySentenceHoldsItsWordOrAForm) {
    // The forms are gathered by word id in one pass, so the loop over the sentences needs no
    // further query for each of them.
    QHash<int, QStringList> forms;
    for (auto rows = db.query(QStringLiteral("SELECT idw, tvar FROM ntvary")); !rows.eof(); rows.moveNext())
        forms[rows.field(0).toInt()] << rows.field(1).toString();
    QStringList faults;
    for (auto rows = db.query(
             QStringLiteral("SELECT v.idw, s.slovo, v.veta FROM vety v JOIN slovnik s ON s.idw = v.idw"));
         !rows.eof(); rows.moveNext()) {
        // A sentence passes with the headword or with one of its forms. value() gives an empty
        // list for a word without rows in ntvary, so such a word must be found by its headword
        // alone, and the lookup adds nothing to the hash.
        if (!content::sentenceHoldsWord(rows.field(2).toString(), rows.field(1).toString(),
                                        forms.value(rows.field(0).toInt())))
            faults << rows.field(1).toString() + QStringLiteral(": ") + rows.field(2).toString();
    }
    // The total comes first because only the first 30 faults are printed.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << "\n" << faults.mid(0, 30).join(u'\n').toStdString();
}

TEST_F(DeliveredContent, RecordingsExistWhereTheFlagsPromiseThem) {
    const QDir sounds(program.filePath(QStringLiteral("SndBank")));
    QStringList faults;
    // The name is the stem from the zvuk column, to which the accent is added: "dog" needs both
    // dog.br.wav and dog.am.wav. The other argument, who, serves only the message, so a fault
    // names the word even where its recording has a different stem.
    const auto checkAccents = [&](const QString& who, const QString& name) {
        for (const char* accent : {".br.wav", ".am.wav"}) {
            // The default speech check applies: 16-bit mono PCM, 0.2 to 3.0 seconds long, with a
            // peak of at least 1000.
            const QString fault = recordingFault(sounds.filePath(name + QLatin1String(accent)));
            if (!fault.isEmpty())
                faults << who + QLatin1String(accent) + QStringLiteral(": ") + fault;
        }
        if (QFile::exists(sounds.filePath(name + QStringLiteral(".wav"))))
            faults << who + QStringLiteral(": a plain recording would win over the accents");
    };
    for (auto rows = db.query(QStringLiteral("SELECT slovo, zvuk, obsahujezvuk FROM slovnik")); !rows.eof();
         rows.moveNext()) {
        if (rows.field(2).toBool())
            checkAccents(rows.field(0).toString(), rows.field(1).toString());
        else if (rows.field(1).toString() != QStringLiteral("<none>"))
            faults << rows.field(0).toString() + QStringLiteral(": names a recording it does not have");
    }
    // The forms are read without a flag, so each row of ntvary needs both recordings.
    for (auto rows = db.query(QStringLiteral("SELECT tvar, zvuk FROM ntvary")); !rows.eof(); rows.moveNext())
        checkAccents(rows.field(0).toString(), rows.field(1).toString());
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 20).join(u'\n').toStdString();
    // A word may go without a recording only from level 4 up, and only while it is in no lesson.
    // Adding such a word to a lesson therefore requires a recording for it.
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM slovnik WHERE obsahujezvuk = 0 AND (uroven <= 3 OR idw IN "
                             "(SELECT idw FROM slovnik_spojeni))")),
        0);
}

TEST_F(DeliveredContent, PicturesExistWhereTheFlagsPromiseThem) {
    const QDir pictures(program.filePath(QStringLiteral("PicBank")));
    QStringList faults;
    for (auto rows = db.query(QStringLiteral("SELECT slovo, obrazek, obsahujeobrazek FROM slovnik"));
         !rows.eof(); rows.moveNext()) {
        const QString name = rows.field(1).toString();
        // QImage is null both for a file that is missing and for one that cannot be decoded, so a
        // damaged picture is reported like an absent one.
        if (rows.field(2).toBool() && QImage(pictures.filePath(name)).isNull())
            faults << rows.field(0).toString() + QStringLiteral(": ") + name;
        // The rule is looser than for recordings: with the flag off, a picture name may remain as
        // long as no such file exists. Copying the file into PicBank without setting the flag
        // makes this fail.
        if (!rows.field(2).toBool() && name != QStringLiteral("<none>") &&
            QFile::exists(pictures.filePath(name)))
            faults << rows.field(0).toString() + QStringLiteral(": picture exists, flag says not");
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 20).join(u'\n').toStdString();
}

TEST_F(DeliveredContent, EverySpellingVoiceHasEveryLetterDigitAndKeyword) {
    QStringList faults;
    for (const char* voice : {"spelling.br", "spelling.am", "spelling.am.female"}) {
        const QDir folder(program.filePath(QStringLiteral("SndBank/") + QLatin1String(voice)));
        // Each voice needs 38 spoken files: these two, 26 letters and 10 digits. The file names
        // use lower case letters.
        QStringList files{QStringLiteral("space.wav"), QStringLiteral("apostrophe.wav")};
        for (char c = 'a'; c <= 'z'; ++c)
            files << QLatin1Char(c) + QStringLiteral(".wav");
        for (char c = '0'; c <= '9'; ++c)
            files << QLatin1Char(c) + QStringLiteral(".wav");
        for (const QString& file : files) {
            const QString fault = recordingFault(folder.filePath(file));
            if (!fault.isEmpty())
                faults << QLatin1String(voice) + u'/' + file + QStringLiteral(": ") + fault;
        }
        // The pause is checked with speech set to false, which skips the limits on length and
        // loudness, as a pause is silent by nature. It must still exist and be a 16-bit mono PCM
        // wave.
        const QString pause = recordingFault(folder.filePath(QStringLiteral("pause.wav")), false);
        if (!pause.isEmpty())
            faults << QLatin1String(voice) + QStringLiteral("/pause.wav: ") + pause;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(DeliveredContent, TranscriptionsAreDrawnWholeAndSurviveTheWordEditor) {
    QStringList faults;
    // Both statements return the written word first and its transcription second, which lets one
    // loop serve the words and the irregular forms. A new statement must keep that order.
    for (const char* sql : {"SELECT slovo, vyslovnost FROM slovnik", "SELECT tvar, vyslovnost FROM ntvary"}) {
        for (auto rows = db.query(QString::fromLatin1(sql)); !rows.eof(); rows.moveNext()) {
            const QString code = rows.field(1).toString();
            // A transcription has to be present, be drawable, and come out of PrevedVyslovnost
            // unchanged. A code that the conversion alters is a fault even when it can be drawn,
            // because it would not stay the same text after passing through it.
            if (code.isEmpty() || !content::isRenderableTranscription(code) ||
                PrevedVyslovnost(code) != code)
                faults << rows.field(0).toString() + QStringLiteral(": ") + code;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 20).join(u'\n').toStdString();
}

TEST_F(DeliveredContent, TheEnglishWordListKnowsWordFormsInAnyCase) {
    // The test of the list's letters allows only lower case in this column, yet "DOG" must be
    // found here, so the comparison has to ignore case. Storing or comparing the column in another
    // way would break that lookup.
    const QString sql = QStringLiteral("SELECT count(*) FROM anglSLova WHERE slovo = ?");
    for (const char* known : {"houses", "went", "DOG", "children", "better"})
        EXPECT_GE(count(sql, {QString::fromLatin1(known)}), 1) << known;
    // Entries are single words made of letters, so a contraction or a phrase finds nothing even
    // though it is proper English.
    for (const char* unknown : {"xqzt", "don't", "ice cream", ""})
        EXPECT_EQ(count(sql, {QString::fromLatin1(unknown)}), 0) << unknown;
}

TEST_F(DeliveredContent, CommonWordsHaveTheMeaningATeacherGivesFirst) {
    // The Czech side must be the whole first meaning, letter for letter. Both sides are UTF-8 in
    // the source and are converted with fromUtf8, since a Latin-1 conversion would spoil the
    // accented letters.
    const std::pair<const char*, const char*> expected[] = {
        {"dog", "pes"},        {"cat", "kočka"},        {"house", "dům"},       {"horse", "kůň"},
        {"cow", "kráva"},      {"pig", "prase"},        {"sheep", "ovce"},      {"duck", "kachna"},
        {"rabbit", "králík"},  {"mouse", "myš"},        {"bird", "pták"},       {"fish", "ryba"},
        {"lion", "lev"},       {"tiger", "tygr"},       {"elephant", "slon"},   {"monkey", "opice"},
        {"bear", "medvěd"},    {"snake", "had"},        {"bread", "chléb"},     {"butter", "máslo"},
        {"cheese", "sýr"},     {"egg", "vejce"},        {"milk", "mléko"},      {"meat", "maso"},
        {"soup", "polévka"},   {"rice", "rýže"},        {"potato", "brambora"}, {"carrot", "mrkev"},
        {"apple", "jablko"},   {"pear", "hruška"},      {"lemon", "citron"},    {"strawberry", "jahoda"},
        {"sugar", "cukr"},     {"salt", "sůl"},         {"water", "voda"},      {"tea", "čaj"},
        {"coffee", "káva"},    {"plate", "talíř"},      {"knife", "nůž"},       {"fork", "vidlička"},
        {"spoon", "lžíce"},    {"kitchen", "kuchyně"},  {"bedroom", "ložnice"}, {"bathroom", "koupelna"},
        {"garden", "zahrada"}, {"window", "okno"},      {"wall", "zeď"},        {"floor", "podlaha"},
        {"key", "klíč"},       {"table", "stůl"},       {"chair", "židle"},     {"bed", "postel"},
        {"dress", "šaty"},     {"skirt", "sukně"},      {"shirt", "košile"},    {"trousers", "kalhoty"},
        {"coat", "kabát"},     {"umbrella", "deštník"}, {"head", "hlava"},      {"eye", "oko"},
        {"ear", "ucho"},       {"nose", "nos"},         {"tooth", "zub"},       {"heart", "srdce"},
        {"finger", "prst"},    {"knee", "koleno"},      {"mother", "matka"},    {"father", "otec"},
        {"brother", "bratr"},  {"sister", "sestra"},    {"son", "syn"},         {"daughter", "dcera"},
        {"uncle", "strýc"},    {"aunt", "teta"},        {"husband", "manžel"},  {"wife", "manželka"},
        {"boy", "chlapec"},    {"girl", "dívka"},       {"red", "červený"},     {"blue", "modrý"},
        {"green", "zelený"},   {"yellow", "žlutý"},     {"black", "černý"},     {"white", "bílý"},
        {"Monday", "pondělí"}, {"Sunday", "neděle"},    {"spring", "jaro"},     {"summer", "léto"},
        {"winter", "zima"},    {"week", "týden"},       {"year", "rok"},        {"today", "dnes"},
        {"tomorrow", "zítra"}, {"yesterday", "včera"},  {"sleep", "spát"},      {"swim", "plavat"},
        {"read", "číst"},      {"write", "psát"},       {"sing", "zpívat"},     {"buy", "koupit"},
        {"three", "tři"},      {"hundred", "sto"},      {"thousand", "tisíc"},  {"friend", "přítel"},
    };
    QStringList faults;
    for (const auto& [english, czech] : expected) {
        // One spelling can have several rows, and it is enough that one of them begins with the
        // expected meaning. The first meaning is the text before the first ", ": "pes, fena" gives
        // "pes", and a text without a separator is taken whole. A word that is not delivered
        // leaves the list empty and is reported.
        QStringList firsts;
        for (auto rows = db.query(QStringLiteral("SELECT popis FROM slovnik WHERE user = 0 AND slovo = ? "
                                                 "ORDER BY idw"),
                                  {QString::fromUtf8(english)});
             !rows.eof(); rows.moveNext())
            firsts << rows.field(0).toString().section(QStringLiteral(", "), 0, 0);
        if (!firsts.contains(QString::fromUtf8(czech)))
            faults << QStringLiteral("%1: %2 instead of %3")
                          .arg(QString::fromUtf8(english), firsts.join(u'/'), QString::fromUtf8(czech));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
