// The upgrade of an existing data.dat: the indexes of a file made while "ch" was two letters are built
// again in the order where it is one, once; a file without the dictionary's search tables gets them, filled
// from its words; a file the upgrade cannot write stays usable and is upgraded at a later start.
#include "core/database_schema.h"
#include "core/database_upgrade.h"
#include "platform/database/connection.h"
#include "platform/database/czech_collation.h"
#include "support/fixture_database.h"
#include "support/slova_popisu_check.h"

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
using platform::db::Connection;

// The order of the files the upgrade meets: every character by its own weight, "ch" as "c" then "h".
int characterOrder(void*, int lengthA, const void* a, int lengthB, const void* b) {
    const QList<uint> ca = QString::fromUtf8(static_cast<const char*>(a), lengthA).toUcs4();
    const QList<uint> cb = QString::fromUtf8(static_cast<const char*>(b), lengthB).toUcs4();
    for (qsizetype i = 0; i < ca.size() && i < cb.size(); ++i) {
        const uint64_t wa = platform::db::czechWeight(ca[i]);
        const uint64_t wb = platform::db::czechWeight(cb[i]);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return ca.size() == cb.size() ? 0 : (ca.size() < cb.size() ? -1 : 1);
}

QStringList words(Connection& db, const QString& where, const platform::db::Params& params = {}) {
    QStringList found;
    for (auto rows = db.query(QStringLiteral("SELECT slovo FROM slovnik WHERE user = 9 AND ") + where +
                                  QStringLiteral(" ORDER BY slovo"),
                              params);
         !rows.eof(); rows.moveNext())
        found << rows.field(0).toString();
    return found;
}

QString integrity(Connection& db) {
    return db.scalar(QStringLiteral("PRAGMA integrity_check(1)")).toString();
}

class DatabaseUpgrade : public ::testing::Test {
protected:
    // Turns the fixture's file into one of the first version: its indexes in the character order.
    void SetUp() override {
        int idw = 2000;
        for (const char16_t* w : {u"hrad", u"chata", u"cizí", u"info", u"chrám", u"cukr"})
            fixture.db().insertRow(QStringLiteral("slovnik"),
                                   {"idw", "user", "slovo", "obrazek", "zvuk", "forma", "anglictina"},
                                   {idw++, 9, w, u"<none>", u"<none>", 0, 0});
        sqlite3_create_collation_v2(fixture.db().handle(), platform::db::kCzechCollation, SQLITE_UTF8,
                                    nullptr, characterOrder, nullptr);
        fixture.db().executeScript(QStringLiteral("REINDEX CZ; PRAGMA user_version = 1"));
        fixture.db().close();
    }

    void reopen(Connection& db) { db.open(fixture.path(), core::kConnectString); }

    testsupport::FixtureDatabase fixture;
};

TEST_F(DatabaseUpgrade, RebuildsTheIndexesOfAnOlderFileOnceSoRangesAndOrderFollowTheLetterCh) {
    Connection db;
    reopen(db);
    ASSERT_NE(integrity(db), QStringLiteral("ok")) << "the old file's indexes disagree with the new order";

    ASSERT_TRUE(core::upgradeDatabase(db));
    EXPECT_EQ(integrity(db), QStringLiteral("ok"));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), core::kSchemaVersion);
    EXPECT_EQ(words(db, QStringLiteral("slovo >= ? AND slovo < ?"),
                    {u"h", platform::db::czechPrefixEnd(QStringLiteral("h"))}),
              (QStringList{"hrad"}));
    EXPECT_EQ(words(db, QStringLiteral("slovo >= ? AND slovo < ?"),
                    {u"ch", platform::db::czechPrefixEnd(QStringLiteral("ch"))}),
              (QStringList{"chata", "chrám"}));
    EXPECT_EQ(words(db, QStringLiteral("1")),
              (QStringList{"cizí", "cukr", "hrad", "chata", "chrám", "info"}));

    // A second start finds the mark and does nothing.
    db.close();
    reopen(db);
    EXPECT_TRUE(core::upgradeDatabase(db));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), core::kSchemaVersion);
}

TEST_F(DatabaseUpgrade, AFileLockedByAnotherProgramStaysAsItWasAndIsUpgradedAtTheNextStart) {
    Connection db;
    reopen(db);
    sqlite3_busy_timeout(db.handle(), 0);
    Connection other;
    reopen(other);
    other.executeScript(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(core::upgradeDatabase(db));

    other.executeScript(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    EXPECT_EQ(words(db, QStringLiteral("slovo = ?"), {u"CHATA"}), (QStringList{"chata"}))
        << "equality answers alike in both orders";

    EXPECT_TRUE(core::upgradeDatabase(db));
    EXPECT_EQ(integrity(db), QStringLiteral("ok"));
}

// A file of version 2, made before the dictionary's search read by index: the step to version 3 adds the
// tables and index and stores the words of every meaning, the users' own included. Locked by another
// program, the file stays at version 2 without them, and the next start adds them.
TEST(DatabaseUpgradeToSearch, AFileOfVersion2GetsTheSearchTablesFilledFromItsWords) {
    testsupport::FixtureDatabase fixture;
    const int slov = testsupport::pocetSlovPopisu(fixture.db());
    fixture.db().executeScript(QStringLiteral("DROP TABLE popis_slova; DROP TABLE slovnik_delky; DROP INDEX "
                                              "slovnik_delka_slovo; PRAGMA user_version = 2"));
    fixture.db().close();
    auto objekty = [](Connection& db) {
        return db
            .scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('popis_slova', "
                                   "'slovnik_delky', 'slovnik_delka_slovo')"))
            .toInt();
    };

    Connection db;
    db.open(fixture.path(), core::kConnectString);
    sqlite3_busy_timeout(db.handle(), 0);
    Connection other;
    other.open(fixture.path(), core::kConnectString);
    other.executeScript(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(core::upgradeDatabase(db));
    other.executeScript(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 2);
    EXPECT_EQ(objekty(db), 0);

    ASSERT_TRUE(core::upgradeDatabase(db));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), core::kSchemaVersion);
    EXPECT_EQ(objekty(db), 3);
    EXPECT_EQ(testsupport::pocetSlovPopisu(db), slov);
    EXPECT_EQ(testsupport::rozdilySlovPopisu(db), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM slovnik_delky")).toInt(),
              core::kNejdelsiRazenaDelka);
    EXPECT_EQ(integrity(db), QStringLiteral("ok"));
}

// A file of version 3 gets the table that marks the handed-over lesson files whose lesson is stored.
TEST(DatabaseUpgradeToHandOffs, AFileOfVersion3GetsTheTableOfHandOffs) {
    testsupport::FixtureDatabase fixture;
    fixture.db().executeScript(QStringLiteral("DROP TABLE predani; PRAGMA user_version = 3"));
    ASSERT_TRUE(core::upgradeDatabase(fixture.db()));
    EXPECT_EQ(fixture.db().scalar(QStringLiteral("PRAGMA user_version")).toInt(), core::kSchemaVersion);
    fixture.db().execute(QStringLiteral("INSERT INTO predani (id) VALUES (?)"), {QStringLiteral("a")});
    EXPECT_EQ(fixture.db().scalar(QStringLiteral("SELECT id FROM predani")).toString(), QStringLiteral("a"));
    EXPECT_EQ(integrity(fixture.db()), QStringLiteral("ok"));
}

TEST(DatabaseSchema, ANewFileIsMadeAtTheProgramsVersionAndNeedsNoUpgrade) {
    testsupport::FixtureDatabase fixture;
    EXPECT_EQ(fixture.db().scalar(QStringLiteral("PRAGMA user_version")).toInt(), core::kSchemaVersion);
    EXPECT_TRUE(core::upgradeDatabase(fixture.db()));
    EXPECT_EQ(integrity(fixture.db()), QStringLiteral("ok"));
}

} // namespace
