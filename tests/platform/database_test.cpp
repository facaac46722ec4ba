// The database layer: opening with the key, cursors, bound values, the statement cache, transactions and
// the engine's error number.
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "support/fixture_database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

namespace {
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Transaction;
using platform::db::Value;
using namespace testsupport::fixture;

// Opens through a throwaway connection and returns the engine's code, or SQLITE_OK when open does
// not throw. A failed open must also leave the connection closed, with the thrown code and a text
// still readable from it.
int openFails(const QString& path, const QString& connectString) {
    Connection db;
    try {
        db.open(path, connectString);
    } catch (const DbError& e) {
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(db.lastErrorNumber(), e.code());
        EXPECT_FALSE(db.lastErrorText().isEmpty());
        return e.code();
    }
    return SQLITE_OK;
}

// The entry's name matches in either case, blanks around name and value are dropped, and the value
// runs to the next semicolon: "MS Access; pwd=abc ;x=1" gives "abc". Only the first equals sign
// splits, so "PWD=a=b" gives "a=b".
TEST(DatabaseLayer, TakesTheKeyFromTheConnectString) {
    struct Case {
        const char* connect;
        const char* key;
    };
    for (const Case c : {Case{"MS Access;PWD=kqwb4tnz", "kqwb4tnz"},
                         {"MS Access; pwd=abc ;x=1", "abc"},
                         {"MS Access", ""},
                         {"PWD=a=b", "a=b"}})
        EXPECT_EQ(platform::db::passwordFromConnectString(QString::fromLatin1(c.connect)),
                  QString::fromLatin1(c.key))
            << c.connect;
}

TEST(DatabaseLayer, OpensOnlyAnExistingFileWithItsKey) {
    testsupport::FixtureDatabase fixture;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("data.dat"));
    EXPECT_EQ(openFails(missing, core::kConnectString), SQLITE_CANTOPEN);
    // SQLite can create a missing file on open, which would turn a wrong path into an empty
    // database; the failed open must leave nothing on disk.
    EXPECT_FALSE(QFile::exists(missing));
    // A wrong key and no key give the same code: without the right key the encrypted header does
    // not read as a database, so the engine cannot tell a bad key from a foreign file.
    EXPECT_EQ(openFails(fixture.path(), QStringLiteral("MS Access;PWD=kqwb4tnZ")), SQLITE_NOTADB);
    EXPECT_EQ(openFails(fixture.path(), QStringLiteral("MS Access")), SQLITE_NOTADB);

    Connection db;
    db.open(fixture.path(), core::kConnectString);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM slovnik WHERE user = 0")).toInt(), 7);
}

// The cache size, temp_store and busy timeout belong to a connection and not to the file, so every
// open has to set them again.
TEST(DatabaseLayer, EveryOpenSetsTheSpeedSettings) {
    testsupport::FixtureDatabase fixture;
    Connection db;
    db.open(fixture.path(), core::kConnectString);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA page_size")).toInt(), 4096);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA cipher_page_size")).toInt(), 4096);
    // The key ships inside the program: a slow key derivation only delays every start.
    EXPECT_LE(db.scalar(QStringLiteral("PRAGMA kdf_iter")).toInt(), 4000);
    // 2 is MEMORY: temporary tables and indices stay off the disk.
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA temp_store")).toInt(), 2);
    EXPECT_GE(db.scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 2000);
    // SQLite reports a negative cache_size when the limit is in KiB and a positive one when it is
    // in pages. Negating -8192 gives 8192 KiB, or 8 MiB; a limit in pages would turn negative here
    // and fail. The cache must have room for the whole file.
    const qint64 cacheKiB = -db.scalar(QStringLiteral("PRAGMA cache_size")).toInt64();
    EXPECT_GE(cacheKiB * 1024, QFile(fixture.path()).size());
}

TEST(DatabaseLayer, CursorReadsFieldsByNameOrIndexAndKnowsNull) {
    testsupport::FixtureDatabase fixture;
    auto rows = fixture.db().query(
        QStringLiteral("SELECT idw, slovo, ureven_norm, popis FROM slovnik WHERE user = ? ORDER BY idw"),
        {kPetr});
    // A new cursor already stands on its first row, so fields are read before any moveNext.
    ASSERT_FALSE(rows.eof());
    EXPECT_EQ(rows.fieldCount(), 4);
    EXPECT_EQ(rows.fieldName(1), QStringLiteral("slovo"));
    EXPECT_EQ(rows.field(0).toInt(), kCat);
    EXPECT_EQ(rows.field(u"SLOVO").toString(), QStringLiteral("cat"));
    EXPECT_TRUE(rows.field(u"ureven_norm").isNull());
    EXPECT_EQ(rows.field(u"ureven_norm").optDouble(), std::nullopt);
    EXPECT_EQ(rows.field(u"popis").optString(), QStringLiteral("kočka, kocour"));
    // An unknown column throws instead of reading as null, so a misspelt name cannot pass for an
    // empty field.
    EXPECT_THROW(rows.field(u"nothing"), DbError);
    rows.moveNext();
    EXPECT_EQ(rows.field(0).toInt(), kPetrsDog);
    rows.moveNext();
    EXPECT_TRUE(rows.eof());
    EXPECT_THROW(rows.field(0), DbError);
}

TEST(DatabaseLayer, ValuesConvertAsTheProgramReadsThem) {
    // True converts to -1, so comparing the number with 1 would miss it.
    EXPECT_EQ(Value::boolean(true).toInt(), -1);
    EXPECT_EQ(Value::boolean(false).toInt(), 0);
    EXPECT_TRUE(Value(-1).toBool());
    EXPECT_EQ(Value(2.5).toInt(), 2); // half to even
    EXPECT_EQ(Value(QStringLiteral(" 42 ")).toInt(), 42);
    EXPECT_EQ(Value().toString(), QString());
    EXPECT_EQ(Value::fromOptional(std::optional<int>()), Value());
}

TEST(DatabaseLayer, OneStatementServesNestedCursorsAndComesBackFromTheCache) {
    testsupport::FixtureDatabase fixture;
    const QString sql = QStringLiteral("SELECT slovo FROM slovnik WHERE idw = ? AND user = 0");
    auto outer = fixture.db().query(sql, {kDog});
    {
        // The same SQL runs again while the outer cursor is still on its row. Sharing one prepared
        // statement would rebind and reset the outer one, which must still read "dog" afterwards.
        auto inner = fixture.db().query(sql, {kCat});
        EXPECT_EQ(inner.field(0).toString(), QStringLiteral("cat"));
    }
    EXPECT_EQ(outer.field(0).toString(), QStringLiteral("dog"));
    for (int i = 0; i < 3; ++i) // a cached statement starts with fresh bindings
        EXPECT_EQ(fixture.db().scalar(sql, {kHorse}).toString(), QStringLiteral("horse"));
    // A comparison with NULL is never true, so no row matches and scalar gives null. A binding
    // left over from the loop would give "horse" instead.
    EXPECT_TRUE(fixture.db().scalar(sql, {Value()}).isNull());
}

TEST(DatabaseLayer, EngineErrorsThrowAndAreKept) {
    testsupport::FixtureDatabase fixture;
    try {
        fixture.db().query(QStringLiteral("SELECT * FROM nothing_here"));
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), SQLITE_ERROR);
        EXPECT_TRUE(e.text().contains(QStringLiteral("nothing_here")));
    }
    EXPECT_EQ(fixture.db().lastErrorNumber(), SQLITE_ERROR);
    EXPECT_THROW(
        fixture.db().execute(QStringLiteral("INSERT INTO poznamky (idw, user) VALUES (?, ?)"), {kDog, kPetr}),
        DbError);
    // This is the primary result code, not an extended one that names the kind of constraint.
    EXPECT_EQ(fixture.db().lastErrorNumber(), SQLITE_CONSTRAINT);
    // The failed statement went back to the cache in a usable state.
    EXPECT_EQ(fixture.db().execute(QStringLiteral("INSERT INTO poznamky (idw, user) VALUES (?, ?)"),
                                   {qint64(kCat), kPetr}),
              1);
}

TEST(DatabaseLayer, TransactionCommitsOrRollsBackAsAWhole) {
    testsupport::FixtureDatabase fixture;
    Connection& db = fixture.db();
    const QString count = QStringLiteral("SELECT count(*) FROM vety");
    const int before = db.scalar(count).toInt();
    auto addSentence = [&] {
        db.insertRow(QStringLiteral("vety"), {"idw", "user", "veta", "preklad"}, {kCat, kPetr, u"a", u"b"});
    };
    try {
        // The scope ends without a commit, so unwinding rolls the row back before the handler runs
        // and the count below is unchanged.
        Transaction t(db);
        addSentence();
        throw std::runtime_error("failure in the middle of a save");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(db.scalar(count).toInt(), before);
    {
        Transaction t(db);
        addSentence();
        {
            Transaction inner(db); // a save inside a larger one: undone alone
            addSentence();
        }
        // Commits only the outer row: two were added, the inner one is already undone, so the
        // count grows by 1.
        t.commit();
    }
    EXPECT_EQ(db.scalar(count).toInt(), before + 1);
}

TEST(DatabaseLayer, CloseLeavesOpenCursorsHarmless) {
    testsupport::FixtureDatabase fixture;
    Connection db;
    db.open(fixture.path(), core::kConnectString);
    // This cursor stays alive across the close and both later opens, and is destroyed only at the
    // end of the test, when its statement's engine connection is long gone.
    auto rows = db.query(QStringLiteral("SELECT * FROM slovnik"));
    db.close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_THROW(db.query(QStringLiteral("SELECT 1")), DbError);
    // The braces matter: Transaction(db) as a statement would declare a new variable named db
    // instead of starting a transaction on this one.
    EXPECT_THROW(Transaction{db}, DbError);
    db.open(fixture.path(), core::kConnectString);
    {
        // The program ends with a save still open: its scope must not reach into the closed engine.
        Transaction open(db);
        db.close();
    }
    db.open(fixture.path(), core::kConnectString);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT 1")).toInt(), 1);
}

TEST(DatabaseLayer, CreateRefusesAnExistingFile) {
    testsupport::FixtureDatabase fixture;
    Connection db;
    EXPECT_THROW(db.create(fixture.path(), core::kConnectString), DbError);
    // The same code as for opening a missing file, so the number alone does not tell the two cases
    // apart.
    EXPECT_EQ(db.lastErrorNumber(), SQLITE_CANTOPEN);
}

} // namespace
