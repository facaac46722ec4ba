// Faults injected into the real database layer under the program's real save paths (a setting, a word, a
// lesson, an answer row): a full disk, a lock held by another connection and a damaged page. Each says
// what happened in Czech; the first two leave the program running and the old rows as they were, the
// damaged file ends the program with exit code 1; the file passes its integrity check afterwards.
#include "core/database_schema.h"
#include "learning/c_skupina.h"
#include "platform/database/db_failure.h"
#include "support/throwing_end.h"
#include "vocabulary/c_slovicko.h"
#include "word_fixture.h"

#include <QFile>
#include <functional>
#include <sqlite3.h>

namespace {
using namespace testsupport::fixture;
using platform::db::Connection;
using wordtest::WordFixture;

// Compared whole, so the number at the end counts too: 13 is SQLITE_FULL, as 5 below is
// SQLITE_BUSY and 11 is SQLITE_CORRUPT.
const QString kPlny = QStringLiteral(
    "Na disku není dost místa. Akce se neprovedla a nic se neuložilo. Uvolněte místo na disku a zkuste to "
    "znovu. (RTE: 13)");
const QString kZamceno = QStringLiteral(
    "Databázi právě používá jiný program. Akce se neprovedla a nic se neuložilo. Zavřete druhý program a "
    "zkuste to znovu. (RTE: 5)");
const QString kPoskozeno = QStringLiteral(
    "Soubor databáze je poškozený, program bude ukončen. Obnovte soubor data.dat ze zálohy, nebo program "
    "nainstalujte znovu. (RTE: 11)");

// Longer than a page, so that storing it needs new pages.
const QString kDlouhy(6000, u'x');

// One save path: the save itself, the table whose pages it reads and writes, and what it must leave.
struct Cesta {
    const char* nazev;
    // Poskozeni damages the root pages of this table and its indexes, so it has to be a table the
    // save really touches.
    const char* tabulka;
    // Gives whether the save succeeded. The full disk test calls it twice, so it must be able to
    // run again after a failure.
    std::function<bool()> uloz;
    // Must give a single value, since stav() reads it with scalar(), and that value must differ
    // after a successful save.
    QString stav; // a query of what the save would change
};

// The lock test expects one box for each path, four in all, so a path added here changes that
// count too.
std::vector<Cesta> cesty() {
    return {
        {"setting", "user_set", [] { return Uzivatel().SetVlastnost(45, 2, kDlouhy, true); },
         QStringLiteral(
             "SELECT group_concat(user || '=' || hodnota, '|') FROM user_set WHERE promena = '45'")},
        {"word", "slovnik",
         [] {
             C_slovicko s;
             s.SetID(QString::number(kTea));
             s.SetAnglicky(QStringLiteral("tea"));
             s.SetCesky(QStringLiteral("čaj"));
             s.SetVysvetleni(kDlouhy);
             const bool ulozeno = s.Uloz();
             // Holds after a failed save as well as a good one: the word object keeps the id it
             // was given.
             EXPECT_EQ(s.ID(), QString::number(kTea));
             return ulozeno;
         },
         QStringLiteral("SELECT count(*) || '|' || group_concat(user || '=' || popis, '|') FROM slovnik "
                        "WHERE idw = 4 OR idw_puvodni = 4")},
        {"lesson", "clanky",
         [] {
             C_skupina nova;
             nova.setNazev(QStringLiteral("Nová lekce"));
             nova.setPopis(kDlouhy);
             const bool ulozeno = nova.Uloz();
             EXPECT_EQ(nova.ID().toLongLong() != 0, ulozeno) << "an id only for a stored lesson";
             return ulozeno;
         },
         QStringLiteral("SELECT count(*) || '|' || max(link) FROM clanky")},
        {"answer row", "slovnik_statistika",
         [] {
             C_slovicko s;
             s.SetID(QString::number(kTea));
             // Read before the answer is rated, because the rating works on the same object and a
             // failed one must leave its knowledge as it was.
             const int32_t znalost = s.AktualniZnalost();
             wordtest::Zkouseni z;
             const bool ulozeno = s.HodnoceniSlovicka(true, z, kDlouhy);
             if (!ulozeno) {
                 EXPECT_EQ(s.AktualniZnalost(), znalost) << "the knowledge of a failed answer is unchanged";
             }
             return ulozeno;
         },
         QStringLiteral(
             "SELECT (SELECT count(*) FROM slovnik_statistika) || '|' || (SELECT "
             "group_concat(pamettyp || ':' || ltm || ':' || pocet, '|') FROM slovnik_ltm WHERE idw = 4)")},
    };
}

class SaveFaults : public WordFixture {
protected:
    // Reads through the test's own connection, not the program's, so it sees what is stored in the
    // file and not a change the program has yet to commit.
    QString stav(const Cesta& c) { return db().scalar(c.stav).toString(); }
    void ocekavejCistySoubor() {
        EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    }
    QStringList zpravy() const {
        QStringList texty;
        for (const platform::Message& m : m_zpravy.shown())
            texty << m.text;
        return texty;
    }
};

// VACUUM removes the free pages, and the page limit is then set to the present page count. The
// 6000 characters of kDlouhy do not fit in a 4096-byte page, so the save has to ask for a new page
// and gets SQLITE_FULL. The limit belongs to the connection, so it is set on the one the program
// saves through.
TEST_F(SaveFaults, AFullDiskSaysSoAndTheProgramGoesOnWithTheOldRows) {
    for (const Cesta& c : cesty()) {
        const size_t pred = m_zpravy.shown().size();
        const QString puvodni = stav(c);
        Connection& program = DB_Init::Databaze();
        program.executeScript(QStringLiteral("VACUUM"));
        program.scalar(QStringLiteral("PRAGMA max_page_count = %1")
                           .arg(program.scalar(QStringLiteral("PRAGMA page_count")).toInt()));
        m_zpravy.answer(platform::MsgAnswer::Ok);
        EXPECT_FALSE(c.uloz()) << c.nazev;
        // Exactly one more box than before: the failure is reported once, not again by each layer
        // it passes through.
        ASSERT_EQ(m_zpravy.shown().size(), pred + 1) << c.nazev;
        EXPECT_EQ(m_zpravy.shown().back().text, kPlny) << c.nazev;
        EXPECT_EQ(m_zpravy.shown().back().icon, platform::MsgIcon::Warning);
        EXPECT_EQ(stav(c), puvodni) << c.nazev;
        ocekavejCistySoubor();

        // Once there is room again the same save works.
        program.scalar(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        // The retry uses the same connection, so it also shows that the failure left no
        // transaction open. The changed state proves that the query would have noticed a write.
        EXPECT_TRUE(c.uloz()) << c.nazev;
        EXPECT_NE(stav(c), puvodni) << c.nazev;
    }
    EXPECT_EQ(Uzivatel().GetVlastnost(45).toString(), kDlouhy);
}

TEST_F(SaveFaults, ALockOfAnotherProgramSaysSoAndTheProgramGoesOnWithTheOldRows) {
    // In milliseconds: the program's connection gives up on the lock after a tenth of a second,
    // which keeps the test short.
    DB_Init::Databaze().scalar(QStringLiteral("PRAGMA busy_timeout = 100"));
    const QString setting45 = Uzivatel().GetVlastnost(45).toString();
    for (const Cesta& c : cesty()) {
        const QString puvodni = stav(c);
        Connection druhy;
        druhy.open(m_fixture.path(), core::kConnectString);
        // Takes the write lock at once without writing anything. Other connections can still read,
        // so the save fails only when it wants to write.
        druhy.execute(QStringLiteral("BEGIN IMMEDIATE"));
        m_zpravy.answer(platform::MsgAnswer::Ok);
        EXPECT_FALSE(c.uloz()) << c.nazev;
        EXPECT_EQ(zpravy().back(), kZamceno) << c.nazev;
        druhy.execute(QStringLiteral("ROLLBACK"));
        EXPECT_EQ(stav(c), puvodni) << c.nazev;
        ocekavejCistySoubor();
    }
    EXPECT_EQ(zpravy().size(), 4);
    // Asked of the user object and not of the table, so a new value left in memory by the failed
    // save would show here.
    EXPECT_EQ(Uzivatel().GetVlastnost(45).toString(), setting45) << "the setting keeps its old value";
}

// Damages one byte inside the root page of the table and of each of its indexes, and gives them back.
class Poskozeni {
public:
    // Needs an open connection, as the places come from sqlite_master, where tbl_name finds the
    // table and its indexes alike. Pages count from 1 and are taken to be 4096 bytes long: root
    // page 3 gives (3 - 1) * 4096 + 200 = 8392.
    Poskozeni(Connection& db, const QString& cesta, const char* tabulka) : m_cesta(cesta) {
        for (platform::db::Cursor r = db.query(
                 QStringLiteral("SELECT rootpage FROM sqlite_master WHERE tbl_name = ? AND rootpage > 0"),
                 {QString::fromLatin1(tabulka)});
             !r.eof(); r.moveNext())
            m_mista.push_back((r.field(0).toInt64() - 1) * 4096 + 200);
    }
    // Call it once, before oprav(): the old bytes are appended to m_puvodni, and oprav() gives
    // them back by the same index as their places.
    void poskod() { prepis(true); }
    void oprav() { prepis(false); }

private:
    // Writes to the file behind the engine's back, so no connection may have it open meanwhile.
    // The QFile closes on return, which puts the bytes in the file before the next open.
    void prepis(bool poskodit) {
        QFile f(m_cesta);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        for (size_t i = 0; i < m_mista.size(); ++i) {
            f.seek(m_mista[i]);
            if (poskodit) {
                char b = 0;
                f.getChar(&b);
                m_puvodni.push_back(b);
                // Reading the byte moved the position on by one, so it has to go back before
                // writing.
                f.seek(m_mista[i]);
                // XOR with a value other than zero changes whatever byte is there: 0x00 becomes
                // 0x5A and 0x5A becomes 0x00.
                f.putChar(static_cast<char>(b ^ 0x5A));
            } else {
                f.putChar(m_puvodni[i]);
            }
        }
    }
    QString m_cesta;
    std::vector<qint64> m_mista;
    std::vector<char> m_puvodni;
};

TEST_F(SaveFaults, ADamagedPageEndsTheProgramWithExitCodeOneAndTheSaveWroteNothing) {
    testsupport::ThrowingEnd konec;
    // A copy of the services in use, so the clock and the scripted messages stay and only the
    // program's end is replaced. It then throws ProgramEnded, which the test can catch, where the
    // real one would end the test run.
    platform::Services sKoncem = platform::services();
    sKoncem.end = &konec;
    platform::ScopedServices nainstalovano(sKoncem);
    for (const Cesta& c : cesty()) {
        const QString puvodni = stav(c);
        // Made while db() is still open, because the constructor queries it.
        Poskozeni poskozeni(db(), m_fixture.path(), c.tabulka);
        Connection& program = DB_Init::Databaze();
        // Both connections close before the file is changed, otherwise pages they keep in memory
        // could hide the damage.
        program.close();
        db().close();
        poskozeni.poskod();
        program.open(m_fixture.path(), core::kConnectString);
        m_zpravy.answer(platform::MsgAnswer::Ok);
        // Stays -1 if the save returns without ending the program, and the check of the exit code
        // then fails.
        int kod = -1;
        try {
            c.uloz();
        } catch (const testsupport::ProgramEnded& e) {
            kod = e.exitCode;
        }
        EXPECT_EQ(kod, platform::db::kExitDamagedDatabase) << c.nazev;
        EXPECT_EQ(m_zpravy.shown().back().text, kPoskozeno) << c.nazev;
        EXPECT_EQ(m_zpravy.shown().back().icon, platform::MsgIcon::Error);
        // The program's connection lets go of the file before the bytes are put back. Only then
        // does db() open it again, so the state and the integrity check are read from the repaired
        // file.
        program.close();
        poskozeni.oprav();
        db().open(m_fixture.path(), core::kConnectString);
        EXPECT_EQ(stav(c), puvodni) << c.nazev << ": nothing was written";
        ocekavejCistySoubor();
        // The next path's save, and the close at the start of its round, expect the program's
        // connection to be open.
        program.open(m_fixture.path(), core::kConnectString);
    }
}

TEST(DbFailure, TheEnginesCodesFallIntoFourKindsAndTheRestIsTheProgramsFault) {
    using platform::db::DbFault;
    // SQLITE_BUSY_SNAPSHOT and SQLITE_IOERR_WRITE are extended codes, with the plain code in the
    // low byte: 517 is 2 * 256 + 5, so it belongs with SQLITE_BUSY. Both forms must give the same
    // kind.
    const std::pair<int, DbFault> pripady[] = {
        {SQLITE_FULL, DbFault::DiskFull},       {SQLITE_BUSY, DbFault::Locked},
        {SQLITE_LOCKED, DbFault::Locked},       {SQLITE_BUSY_SNAPSHOT, DbFault::Locked},
        {SQLITE_CANTOPEN, DbFault::Unwritable}, {SQLITE_READONLY, DbFault::Unwritable},
        {SQLITE_IOERR, DbFault::Unwritable},    {SQLITE_IOERR_WRITE, DbFault::Unwritable},
        {SQLITE_CORRUPT, DbFault::Damaged},     {SQLITE_NOTADB, DbFault::Damaged},
        {SQLITE_ERROR, DbFault::Other},         {SQLITE_CONSTRAINT, DbFault::Other},
        {SQLITE_MISUSE, DbFault::Other},        {SQLITE_NOMEM, DbFault::Other}};
    for (const auto& [kod, druh] : pripady)
        EXPECT_EQ(platform::db::faultOf(kod), druh) << kod;
    // 14 is SQLITE_CANTOPEN, from the Unwritable kind. The engine's own English text does not
    // appear in the message, only its number.
    EXPECT_EQ(
        platform::db::failureMessage(platform::db::DbError(14, QStringLiteral("unable to open"))),
        QStringLiteral("Program nemůže zapisovat do své složky. Akce se neprovedla a nic se neuložilo. "
                       "Povolte zápis do složky programu, nebo spusťte program jako správce. (RTE: 14)"));
    // A code of the Other kind, here SQLITE_ERROR, has no text for the user, and the empty string
    // says so.
    EXPECT_TRUE(platform::db::failureMessage(platform::db::DbError(1, QStringLiteral("syntax"))).isEmpty());
}

} // namespace
