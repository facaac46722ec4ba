// The schema of data.dat: encryption, tables and columns, the types that refuse wrong values, keys, and the
// integrity check.
#include "core/database_check.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/fixture_database.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
using platform::db::DbError;
using platform::db::Value;
using namespace testsupport::fixture;

QSet<QString> columnsOf(platform::db::Connection& db, const QString& table) {
    QSet<QString> names;
    for (auto rows = db.query(QStringLiteral("PRAGMA table_info(%1)").arg(table)); !rows.eof();
         rows.moveNext())
        names << rows.field(u"name").toString().toLower();
    return names;
}

TEST(DatabaseSchema, TheFileIsUnreadableWithoutTheKey) {
    testsupport::FixtureDatabase fixture;
    QFile file(fixture.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An ordinary SQLite file begins with these 16 bytes. The length is given so that the closing
    // zero byte is compared too; without it the literal would end at the zero and give 15 bytes.
    EXPECT_NE(file.read(16), QByteArray("SQLite format 3\0", 16));
    file.close();

    for (const char* key : {"another", ""}) {
        QProcess cli;
        cli.start(QStringLiteral("sqlcipher"), {fixture.path()});
        // Setting a wrong key reports nothing by itself. The SELECT makes the shell read the file,
        // and that is where the key turns out not to fit.
        cli.write(QStringLiteral("PRAGMA key = '%1';\nSELECT count(*) FROM sqlite_master;\n")
                      .arg(QLatin1String(key))
                      .toUtf8());
        // The shell reads statements until its input ends. Without this it would keep waiting and
        // waitForFinished would run into its timeout.
        cli.closeWriteChannel();
        ASSERT_TRUE(cli.waitForFinished());
        EXPECT_TRUE(cli.readAllStandardError().contains("not a database")) << key;
    }
}

TEST(DatabaseSchema, HasEveryTableAndColumnTheProgramUses) {
    testsupport::FixtureDatabase fixture;
    // Each table with the columns it must have, separated by spaces. A table may have further
    // columns without failing the loop below.
    const std::pair<const char*, const char*> tables[] = {
        {"slovnik", "idw idw_puvodni user slovo popis vysvetleni vyslovnost obrazek zvuk obsahujeobrazek "
                    "obsahujezvuk uroven ureven_norm druh nepravidelne forma anglictina"},
        {"slovnik_statistika", "id idw idz user odpoved mincas spravne"},
        {"slovnik_ltm", "idw user pamettyp ltm minp prvnip pocet spravne prumerposlednich"},
        {"poznamky", "idw user note ico"},
        {"vety", "id idw user veta preklad"},
        {"ntvary", "id idw user tvar typ vyslovnost zvuk popis"},
        {"anglslova", "slovo"},
        {"slovnik_spojeni", "idc idw user odebrat"},
        {"clanky", "link link_puvodni user titulek uvod keywords odstraneno"},
        {"stitky", "user ids name"},
        {"zkouseni",
         "idz idz_puvodni user nazev popis ocekavanaanglicky zpusobzkouseni sebehodnoceni preklepy "
         "hadatznovu vysvetleninazacatku obrazeknazacatku obrazeknakonci zvuknazacatku zvuknakonci "
         "zobrazprvni timeword timeletter nepravzakladni nepravmin nepravpricesti nepravmnozne nahoda stm "
         "mtm ltm opakovani startzvyhodneni filtrobrazek filtrzvuk filtrvysvetleni filtrnepravidelne "
         "filtrcesky filtrjenjednou napovedazdarma napovedaautomaticky"},
        {"user_set", "user promena hodnota"},
        {"rekordykrabice", "id slovo score user"},
        {"rekordypromeny", "id slovoa slovob rekord jmeno"},
        {"stitky_spojeni", "user"},
        {"seting", ""},
        {"trasovani", ""},
        {"popis_slova", "idw user slovo"},
        {"slovnik_delky", "n"},
        {"predani", "id"},
    };
    for (const auto& [table, columns] : tables) {
        const QSet<QString> present = columnsOf(fixture.db(), QString::fromLatin1(table));
        EXPECT_FALSE(present.isEmpty()) << table;
        for (const QString& c : QString::fromLatin1(columns).split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(present.contains(c)) << table << "." << c.toStdString();
    }
    // All 36 names stand in the list above, so together with the loop this count also rules out an
    // extra column.
    EXPECT_EQ(columnsOf(fixture.db(), QStringLiteral("zkouseni")).size(), 36); // key, 4 and the 31 settings
    EXPECT_EQ(fixture.db().scalar(QStringLiteral("PRAGMA user_version")).toInt(), core::kSchemaVersion);
    // A set has no order, so the loop above cannot tell where idw stands. Here it must be the
    // first column that SELECT * returns.
    EXPECT_EQ(fixture.db().query(QStringLiteral("SELECT * FROM slovnik")).fieldName(0),
              QStringLiteral("idw"));
}

TEST(DatabaseSchema, NumbersRefuseTextAndBooleansHoldMinusOneOrZero) {
    testsupport::FixtureDatabase fixture;
    struct Case {
        const char* sql;
        Value value;
        bool accepted;
    };
    // The text "5" is refused although it reads as a number; an ordinary INTEGER column would turn
    // it into 5 and accept it. The same holds for decimals written with a comma. A boolean takes
    // -1 but not 1, and whether NULL is allowed differs by column: obsahujezvuk takes it, odebrat
    // does not. The updates without WHERE need at least one row in their table, because an UPDATE
    // that meets no row breaks no constraint and would count as accepted.
    const Case cases[] = {
        {"UPDATE slovnik SET uroven = ? WHERE idw = 1", QStringLiteral("abc"), false},
        {"UPDATE slovnik SET uroven = ? WHERE idw = 1", QStringLiteral("5"), false},
        {"UPDATE slovnik SET uroven = ? WHERE idw = 1", 5, true},
        {"UPDATE slovnik SET ureven_norm = ? WHERE idw = 1", QStringLiteral("0,5"), false},
        {"UPDATE slovnik SET ureven_norm = ? WHERE idw = 1", 0.5, true},
        {"UPDATE slovnik SET nepravidelne = ? WHERE idw = 1", 1, false},
        {"UPDATE slovnik SET nepravidelne = ? WHERE idw = 1", -1, true},
        {"UPDATE slovnik SET obsahujezvuk = ? WHERE idw = 1", Value(), true},
        {"UPDATE slovnik_ltm SET prumerposlednich = ?", QStringLiteral("33,3"), false},
        {"UPDATE slovnik_spojeni SET odebrat = ?", Value(), false},
        {"UPDATE zkouseni SET timeword = ?", QStringLiteral("x"), false},
        {"UPDATE rekordyKrabice SET user = ?", QStringLiteral("Tarvenix"), true},
        {"UPDATE rekordyKrabice SET score = ?", QStringLiteral("Tarvenix"), false},
        {"UPDATE slovnik SET slovo = ? WHERE idw = 1", Value(), false},
    };
    for (const Case& c : cases) {
        bool accepted = true;
        try {
            fixture.db().execute(QString::fromLatin1(c.sql), {c.value});
        } catch (const DbError& e) {
            accepted = false;
            // The code separates a refused value from a statement that failed for another reason,
            // such as a misspelled column, which would otherwise pass for a refusal.
            EXPECT_EQ(e.code(), SQLITE_CONSTRAINT) << c.sql;
        }
        EXPECT_EQ(accepted, c.accepted) << c.sql << " " << c.value.toString().toStdString();
    }
}

TEST(DatabaseSchema, DefaultsKeysAndCountersThatAreNeverReused) {
    testsupport::FixtureDatabase fixture;
    auto& db = fixture.db();
    // Both inserts leave out user, so the 0 read back below is the column's default and not a
    // value that was written.
    db.execute(QStringLiteral("INSERT INTO vety (idw, veta, preklad) VALUES (?, ?, ?)"),
               {kCat, u"A cat.", u"Kočka."});
    db.execute(
        QStringLiteral("INSERT INTO ntvary (idw, tvar, typ, vyslovnost, zvuk) VALUES (?, ?, 1, '', '')"),
        {kCat, u"cats"});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT user FROM vety WHERE veta = 'A cat.'")), Value(0));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT user FROM ntvary WHERE tvar = 'cats'")), Value(0));

    // Each row repeats a key the fixture already holds. Any DbError counts as a refusal here, so
    // keep these inserts valid in everything but the key when the schema changes.
    const char* duplicates[] = {
        "INSERT INTO slovnik (idw, user, slovo, obrazek, zvuk, forma, anglictina) VALUES (2, 1, 'x', '', '', "
        "0, 0)",
        "INSERT INTO slovnik_ltm (idw, user, pamettyp) VALUES (1, 1, 0)",
        "INSERT INTO poznamky (idw, user) VALUES (1, 1)",
        "INSERT INTO user_set (user, promena, hodnota) VALUES (1, '21', 'Pavel')",
        "INSERT INTO slovnik_spojeni (idc, idw, user, odebrat) VALUES (100, 3, 1, 0)",
    };
    for (const char* sql : duplicates)
        EXPECT_THROW(db.execute(QString::fromLatin1(sql)), DbError) << sql;

    // insertRow returns the id of the new row, which the DELETE below uses to remove exactly that
    // row.
    const int64_t last =
        db.insertRow(QStringLiteral("slovnik_statistika"), {"idw", "user", "odpoved"}, {1, 1, u""});
    // The deleted row had the highest id. A plain integer key continues from the highest id still
    // present: if last were 8, the next row would get 8 again. The counter must remember it and
    // give 9 or more.
    db.execute(QStringLiteral("DELETE FROM slovnik_statistika WHERE id = ?"), {last});
    EXPECT_GT(db.insertRow(QStringLiteral("slovnik_statistika"), {"idw", "user", "odpoved"}, {1, 1, u""}),
              last);
}

TEST(DatabaseCheck, ReportsAHealthyAndADamagedFileInCzech) {
    testsupport::FixtureDatabase fixture;
    const core::DatabaseCheck healthy = core::checkDatabase(fixture.db());
    EXPECT_TRUE(healthy.ok);
    EXPECT_EQ(healthy.report, QStringLiteral("Kontrola databáze nenašla žádnou chybu."));
    // Closed before the file is changed from outside, so that no open connection holds pages of
    // the old content.
    fixture.db().close();

    QFile file(fixture.path());
    // ReadWrite keeps what the file holds; WriteOnly alone would empty it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The file must be longer than eight pages of 4096 bytes. The write below starts at 4096 * 5 +
    // 100 = 20580, inside the sixth page, so it changes existing content and does not lengthen the
    // file.
    ASSERT_GT(file.size(), 4096 * 8);
    file.seek(4096 * 5 + 100); // a page of a table, not the first one
    file.write(QByteArray(64, '\x5A'));
    file.close();

    // A new connection has to read the pages from the disk. Opening must still succeed, as the
    // first page is untouched; the damage is for checkDatabase to find, and it reports it in its
    // result.
    platform::db::Connection db;
    db.open(fixture.path(), core::kConnectString);
    const core::DatabaseCheck damaged = core::checkDatabase(db);
    EXPECT_FALSE(damaged.ok);
    // The healthy report begins with the same letters, so ok is what tells the two apart. The
    // start alone is compared because this test does not fix the rest of the wording.
    EXPECT_TRUE(damaged.report.startsWith(QStringLiteral("Kontrol"))) << damaged.report.toStdString();
}

} // namespace
