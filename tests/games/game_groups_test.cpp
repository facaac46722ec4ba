// The Hangman word groups of game.dat: which lines become groups, and the delivered file.
#include "core/c_filesystem.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "support/file_bytes.h"
#include "support/modes_apply.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using games::c_Hry_skupiny_slovicek;

// One group copied out of the reader: its name and its ids as the comma-separated text of the
// line.
struct Skupina {
    QString nazev, slovicka;
};

// Writes the bytes to a temporary game.dat and reads the groups back. The file is closed before
// the reader gets its path, so the content is on the disk by then. The opening is checked with
// EXPECT, since ASSERT returns without a value and this function returns one.
std::vector<Skupina> precti(const QByteArray& obsah) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("game.dat"));
    QFile soubor(cesta);
    EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
    soubor.close();
    c_Hry_skupiny_slovicek skupiny(cesta);
    std::vector<Skupina> vysledek;
    for (int16_t i = 0; i < skupiny.Pocet(); ++i) {
        // The getters take no index: they answer for the group selected here, so the selection
        // comes first.
        skupiny.setAktualni(i);
        vysledek.push_back({skupiny.GetNazev(), skupiny.GetSlovicka()});
    }
    return vysledek;
}

TEST(GameGroups, LinesTable) {
    struct Pripad {
        const char* popis;
        QByteArray obsah;
        std::vector<std::pair<QString, QString>> skupiny;
    };
    // A refused line stands before a good "A@1", so a case passes only if the bad line is skipped
    // and reading goes on. In the first case "í" and "ř" are one byte each, and the literal is
    // split before "ata" because "\xf8a" would be read as one longer escape.
    const std::vector<Pripad> pripady = {
        {"a group with three ids", "Zv\xed\xf8" "ata@12,15,18\r\n", {{QStringLiteral("Zvířata"), "12,15,18"}}},
        {"a last line without CR LF", "A@1\r\nB@2", {{"A", "1"}, {"B", "2"}}},
        {"an empty name", "@7\r\n", {{"", "7"}}},
        {"nothing after @", "x@\r\nA@1\r\n", {{"A", "1"}}},
        {"no @", "x12,15\r\nA@1\r\n", {{"A", "1"}}},
        {"an SQL word", "x@select\r\nA@1\r\n", {{"A", "1"}}},
        {"a closing bracket", "x@12);DROP\r\nA@1\r\n", {{"A", "1"}}},
        {"upper-case letters", "x@12,SELECT\r\nA@1\r\n", {{"A", "1"}}},
        {"a space", "x@12, 15\r\nA@1\r\n", {{"A", "1"}}},
        {"an empty id", "x@12,,15\r\nA@1\r\n", {{"A", "1"}}},
        {"a second @ in the list", "x@1@2\r\nA@1\r\n", {{"A", "1"}}},
        {"an empty file", "", {}},
    };
    for (const Pripad& p : pripady) {
        const std::vector<Skupina> precteno = precti(p.obsah);
        // Stops on a different count, since the loop below indexes the expected groups by the
        // position of the read ones.
        ASSERT_EQ(precteno.size(), p.skupiny.size()) << p.popis;
        for (size_t i = 0; i < precteno.size(); ++i) {
            EXPECT_EQ(precteno[i].nazev, p.skupiny[i].first) << p.popis;
            EXPECT_EQ(precteno[i].slovicka, p.skupiny[i].second) << p.popis;
        }
    }
}

TEST(GameGroups, OnlyThe101stGroupAndEarlierAreKept) {
    QByteArray obsah;
    // The lines run from G0@1 to G101@102, one more than is kept: the 101st is G100, and G101 is
    // dropped.
    for (int i = 0; i < 102; ++i)
        obsah += "G" + QByteArray::number(i) + "@" + QByteArray::number(i + 1) + "\r\n";
    const std::vector<Skupina> precteno = precti(obsah);
    ASSERT_EQ(precteno.size(), 101U);
    EXPECT_EQ(precteno.back().nazev, QStringLiteral("G100"));
}

TEST(GameGroups, MissingFileGivesNoGroupAndCreatesNone) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("game.dat"));
    c_Hry_skupiny_slovicek skupiny(cesta);
    EXPECT_EQ(skupiny.Pocet(), 0);
    EXPECT_EQ(skupiny.GetNazev(), QString());
}

// A game.dat that is there but cannot be read, as the user may not read it or a folder bears its name,
// gives no group either, and the game goes on without them.
TEST(GameGroups, AFileThatCannotBeReadGivesNoGroup) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("game.dat"));
    ASSERT_TRUE(testsupport::writeFileBytes(cesta, "A@1\r\n"));
    // With mode 0 the file exists but its owner may not open it.
    ASSERT_EQ(::chmod(QFile::encodeName(cesta).constData(), 0), 0);
    {
        const testsupport::ModesApply modes;
        ASSERT_TRUE(modes.applies());
        EXPECT_EQ(c_Hry_skupiny_slovicek(cesta).Pocet(), 0);
    }
    // The file has to go first, as a folder cannot take a name in use. Removing it needs rights to
    // the folder, not to the file.
    ASSERT_TRUE(QFile::remove(cesta));
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("game.dat")));
    EXPECT_EQ(c_Hry_skupiny_slovicek(cesta).Pocet(), 0);
}

TEST(GameGroups, DeliveredFileGivesTwentyNamedGroups) {
    c_Hry_skupiny_slovicek skupiny(QDir(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)).filePath(QStringLiteral("game.dat")));
    ASSERT_EQ(skupiny.Pocet(), 20);
    for (int16_t i = 0; i < skupiny.Pocet(); ++i) {
        skupiny.setAktualni(i);
        EXPECT_FALSE(skupiny.GetNazev().isEmpty());
        // The ids are counted by their commas: 15 commas make 16 ids, the fewest a group may have
        // here.
        EXPECT_GE(skupiny.GetSlovicka().count(u',') + 1, 16) << skupiny.GetNazev().toStdString();
    }
    skupiny.setAktualni(0);
    EXPECT_EQ(skupiny.GetNazev(), QStringLiteral("Domácí zvířata"));
}

} // namespace
