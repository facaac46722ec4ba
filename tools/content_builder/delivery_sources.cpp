// Reading the sources of the smaller delivered tables: test types, hangman groups, game records and word
// pictures. The full review of these files is tools/check_data.py; here the builder refuses what would
// make a broken table (an unknown word or lesson, a value out of range). A missing file counts as empty.
#include "content_builder/content_sources.h"
#include "content_builder/tsv_table.h"

#include <QDir>
#include <algorithm>

namespace content {
namespace {

// Each test-type setting column with its range (a Boolean is -1 or 0).
struct SettingRange {
    // The name serves twice: as the header looked up in test_types.tsv and, through
    // TestType::settings, as the column name in the INSERT into zkouseni. A new entry therefore
    // needs both columns.
    const char* column;
    // Both ends belong to the range.
    int low;
    int high;
};
// The order here becomes the order of TestType::settings. With the range -1 to 0 a Boolean written
// as 1 is refused, so a true value has one form only.
constexpr SettingRange kSettings[] = {
    {"ocekavanaanglicky", -1, 0},
    {"ZpusobZkouseni", 0, 2},
    {"sebehodnoceni", -1, 0},
    {"Preklepy", -1, 0},
    {"HadatZnovu", -1, 0},
    {"vysvetleninazacatku", -1, 0},
    {"obrazeknazacatku", -1, 0},
    {"obrazeknakonci", -1, 0},
    {"zvuknazacatku", -1, 0},
    {"zvuknakonci", -1, 0},
    {"zobrazprvni", -1, 0},
    {"timeword", 0, 180},
    {"timeletter", 0, 180},
    {"NepravZakladni", -1, 0},
    {"NepravMin", -1, 0},
    {"NepravPricesti", -1, 0},
    {"NepravMnozne", -1, 0},
    {"nahoda", 0, 100},
    {"stm", 0, 100},
    {"mtm", 0, 100},
    {"ltm", 0, 100},
    {"opakovani", 0, 10},
    {"StartZvyhodneni", 0, 3},
    {"FiltrObrazek", -1, 0},
    {"FiltrZvuk", -1, 0},
    {"FiltrVysvetleni", -1, 0},
    {"FiltrNepravidelne", -1, 0},
    {"filtrcesky", -1, 0},
    {"filtrjenjednou", -1, 0},
    {"NapovedaZdarma", -1, 0},
    {"NapovedaAutomaticky", -1, 0},
};
// The list of test types has this many places.
constexpr int kMaxTestTypes = 31;
// The program reads at most this many groups from game.dat.
constexpr int kMaxGameGroups = 101;

std::vector<TestType> readTestTypes(const QString& path) {
    const TsvTable table = TsvTable::readIfPresent(path);
    std::vector<TestType> types;
    for (int r = 0; r < table.rowCount(); ++r) {
        // The settings start empty; the loop below adds one for each entry of kSettings, so every
        // type that is returned carries the full set.
        TestType t{table.text(r, QStringLiteral("nazev")), table.text(r, QStringLiteral("popis")), {}};
        if (t.name.isEmpty())
            throw ContentError(QStringLiteral("%1: typ zkoušení bez názvu").arg(table.where(r)));
        for (const SettingRange& s : kSettings) {
            const QString column = QString::fromLatin1(s.column);
            const int value = table.number(r, column);
            // For "stm" 100 passes and 101 is a fault; for "Preklepy" 1 is already too high.
            if (value < s.low || value > s.high)
                throw ContentError(QStringLiteral("%1: %2 = %3 mimo %4 až %5")
                                       .arg(table.where(r), column)
                                       .arg(value)
                                       .arg(s.low)
                                       .arg(s.high));
            t.settings.emplace_back(column, value);
        }
        types.push_back(std::move(t));
    }
    // Exactly 31 types pass. The test follows the loop because it concerns the whole file, so the
    // message names the path and not a row.
    if (types.size() > kMaxTestTypes)
        throw ContentError(QStringLiteral("%1: víc než %2 typů zkoušení").arg(path).arg(kMaxTestTypes));
    return types;
}

std::vector<GameGroup> readGameGroups(const QString& path, const Sources& sources) {
    const TsvTable table = TsvTable::readIfPresent(path);
    std::vector<GameGroup> groups;
    for (int r = 0; r < table.rowCount(); ++r) {
        const QString name = table.text(r, QStringLiteral("group"));
        if (name.contains(u'@'))
            throw ContentError(QStringLiteral("%1: název skupiny obsahuje @").arg(table.where(r)));
        // A group is a run of neighbouring rows with one name, compared with the last group only.
        // Rows named A, A, B, A make three groups, so the rows of a group must stand together in
        // the file.
        if (groups.empty() || groups.back().name != name)
            groups.push_back({name, {}});
        // There is a last group at this point, since the step above adds one when the list is
        // empty. Words keep the file's order, and an id of no word ends the reading.
        groups.back().wordIds.push_back(existingWordId(table, r, sources));
    }
    // Counts runs, not different names: a name that returns later in the file counts again towards
    // the limit.
    if (groups.size() > kMaxGameGroups)
        throw ContentError(QStringLiteral("%1: víc než %2 skupin").arg(path).arg(kMaxGameGroups));
    return groups;
}

std::vector<GameRecord> readGameRecords(const QString& path) {
    const TsvTable table = TsvTable::readIfPresent(path);
    std::vector<GameRecord> records;
    for (int r = 0; r < table.rowCount(); ++r) {
        GameRecord g{table.text(r, QStringLiteral("table")), table.text(r, QStringLiteral("word")),
                     table.text(r, QStringLiteral("target")), table.number(r, QStringLiteral("record")),
                     table.text(r, QStringLiteral("holder"))};
        const bool ladder = g.table == QStringLiteral("rekordyPromeny");
        // The comparison with isEmpty() catches two faults at once: a ladder without a target
        // (true == true) and a long word with one (false == false). The record must be from 1 to
        // 32767, the largest signed 16-bit number.
        if ((!ladder && g.table != QStringLiteral("rekordyKrabice")) || g.word.isEmpty() ||
            ladder == g.target.isEmpty() || g.record < 1 || g.record > 32767)
            throw ContentError(QStringLiteral("%1: chybný rekord").arg(table.where(r)));
        records.push_back(std::move(g));
    }
    return records;
}

// The emoji of the row's "emoji" cell, written as hexadecimal code points separated by spaces.
QString emojiOf(const TsvTable& table, int row) {
    QString emoji;
    // Several code points can make one picture: "1F1E8 1F1FF" is joined into the Czech flag. Extra
    // spaces between the codes do no harm.
    for (const QString& hex : table.text(row, QStringLiteral("emoji")).split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const char32_t code = hex.toUInt(&ok, 16);
        // 10FFFF is the last code point of Unicode. Text that is not hexadecimal fails through ok,
        // and zero is refused even when written properly.
        if (!ok || code == 0 || code > 0x10FFFF)
            throw ContentError(QStringLiteral("%1: chybný kód %2").arg(table.where(row), hex));
        emoji += QString::fromUcs4(&code, 1);
    }
    // A cell that is empty or holds only spaces has no parts, so the loop never runs and the fault
    // shows only here.
    if (emoji.isEmpty())
        throw ContentError(QStringLiteral("%1: prázdný obrázek").arg(table.where(row)));
    return emoji;
}

QHash<int, QString> readPictures(const QString& path, const Sources& sources) {
    const TsvTable table = TsvTable::readIfPresent(path);
    QHash<int, QString> pictures;
    for (int r = 0; r < table.rowCount(); ++r) {
        const int id = existingWordId(table, r, sources);
        const QString emoji = emojiOf(table, r);
        // Inserting into the hash again would silently replace the first picture. An empty cell
        // has already been refused by emojiOf(), so only a repeated word gets here.
        if (pictures.contains(id))
            throw ContentError(QStringLiteral("%1: prázdný nebo opakovaný obrázek").arg(table.where(r)));
        pictures.insert(id, emoji);
    }
    return pictures;
}

std::vector<int> readPictureLessons(const QString& path, const Sources& sources) {
    const TsvTable table = TsvTable::readIfPresent(path);
    std::vector<int> lessons;
    for (int r = 0; r < table.rowCount(); ++r) {
        const int id = table.number(r, QStringLiteral("lesson_id"));
        // The lesson must already be in sources.lessons, so the lessons have to be loaded before
        // this runs. The ids keep the file's order.
        if (std::none_of(sources.lessons.begin(), sources.lessons.end(),
                         [id](const Lesson& l) { return l.id == id; }))
            throw ContentError(QStringLiteral("%1: neznámá lekce %2").arg(table.where(r)).arg(id));
        lessons.push_back(id);
    }
    return lessons;
}

// Gives the lessons named in the file the emblem of their topic.
void readLessonEmblems(const QString& path, Sources& sources) {
    const TsvTable table = TsvTable::readIfPresent(path);
    for (int r = 0; r < table.rowCount(); ++r) {
        const int id = table.number(r, QStringLiteral("lesson_id"));
        const auto lesson = std::find_if(sources.lessons.begin(), sources.lessons.end(),
                                         [id](const Lesson& l) { return l.id == id; });
        // The title is compared as well as the id, so an emblem cannot land on another lesson
        // after ids change; a renamed lesson needs the same change in this file. The test for the
        // end comes first, because there is no lesson to look at otherwise.
        if (lesson == sources.lessons.end() || lesson->title != table.text(r, QStringLiteral("title")))
            throw ContentError(QStringLiteral("%1: lekce %2 nemá tento název").arg(table.where(r)).arg(id));
        // Written straight into the loaded lesson. If a lesson is listed twice, the later row
        // wins.
        lesson->emblem = emojiOf(table, r);
    }
}

} // namespace

// Groups and pictures look up words, and picture lessons and emblems look up lessons, which is why
// both must be in sources already. The first five calls replace a whole field, while the last
// changes the lessons in place. A fault in one file ends the loading, with the fields set before
// it already filled.
void loadDeliverySources(const QString& dataFolder, Sources& sources) {
    const QDir dir(dataFolder);
    sources.testTypes = readTestTypes(dir.filePath(QStringLiteral("test_types.tsv")));
    sources.gameGroups = readGameGroups(dir.filePath(QStringLiteral("game_groups.tsv")), sources);
    sources.gameRecords = readGameRecords(dir.filePath(QStringLiteral("game_records.tsv")));
    sources.pictures = readPictures(dir.filePath(QStringLiteral("pictures.tsv")), sources);
    sources.pictureLessons = readPictureLessons(dir.filePath(QStringLiteral("picture_lessons.tsv")), sources);
    readLessonEmblems(dir.filePath(QStringLiteral("lesson_emblems.tsv")), sources);
}

} // namespace content
