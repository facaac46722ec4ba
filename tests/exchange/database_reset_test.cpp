// The reset of the database to its delivery state, in-process on a fixture database whose two users
// changed everything they can: the silent update first (a fake service, none at all, or the real client
// against a local server), then the deletions and records, the notice and the end of the program; and a
// reset that fails part-way, which changes nothing.
#include "core/aktualizace_slovniku.h"
#include "core/c_user.h"
#include "core/db_init.h"
#include "exchange/aktualizace.h"
#include "exchange/vymazani_dat.h"
#include "platform/clock.h"
#include "platform/database/connection.h"
#include "platform/services.h"
#include "support/delivery_state.h"
#include "support/fixture_database.h"
#include "support/scripted_messages.h"
#include "support/throwing_end.h"
#include "support/update_server.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// An update that records how it was called and what the database held at that moment.
class RecordedUpdate final : public AktualizaceSlovniku {
public:
    // The value is what AktualizujSlovicka returns, so a test chooses between an update that
    // finished and one that failed.
    explicit RecordedUpdate(bool completes) : m_completes(completes) {}
    bool JeSluzbaDostupna() override { return true; }
    void ZkontrolujVerzi() override {}
    std::optional<int32_t> PocetAktualizaci(int16_t) override { return 1; }
    bool AktualizujSlovicka(int16_t od, const Vystupy& vystupy) override {
        calls.push_back(od);
        // Silent means that none of the four callbacks was passed; a single one set makes this
        // false.
        silent = !vystupy.pocet && !vystupy.prubeh && !vystupy.celkem && !vystupy.slovicko;
        // Counted during the call: articles that belong to users and are still there prove that
        // the deletions had not begun. User 0 owns the shipped rows, so they are left out.
        usersRowsAtCall =
            DB_Init::Databaze().scalar(QStringLiteral("SELECT count(*) FROM clanky WHERE user <> 0")).toInt();
        return m_completes;
    }

    std::vector<int16_t> calls;
    bool silent = false;
    // Tells an update that was never called, -1, from one that found no rows, 0.
    int usersRowsAtCall = -1;

private:
    bool m_completes;
};

class DatabaseResetTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.logInProgramUser(fixture::kPetr);
        addUsersChanges(fixture.db());
        // Taken after the users' changes and right before a reset, so it is the state of the
        // shipped rows that the reset has to preserve.
        shippedBefore = shippedRows(fixture.db());
    }
    // Puts back what install() displaced. The updates are locals of the tests and already
    // destroyed here, so their address must not stay registered.
    void TearDown() override { nastavAktualizaciSlovniku(m_before); }
    // Registers the address without taking ownership: the update has to live until the reset has
    // finished. Null stands for no update at all.
    void install(AktualizaceSlovniku* update) { m_before = nastavAktualizaciSlovniku(update); }

    // Runs the reset; true when it ended the program.
    bool reset() {
        // ThrowingEnd turns the end of the program into a ProgramEnded exception, which lets the
        // test go on. A reset that returns normally has therefore left the program running, and
        // the result is false.
        try {
            Aktualizace::VymazUzivatelskaData();
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.exitCode, 0);
            return true;
        }
        return false;
    }
    void expectEndNotice() {
        // The size is asserted before shown()[0] is read. A failure leaves this helper and not the
        // calling test.
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("Databáze byla vrácena do výchozího stavu, program bude ukončen"));
        EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Information);
    }

    FixtureDatabase fixture;
    ScriptedMessages messages;
    ThrowingEnd end;
    platform::SetClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    // Holds pointers to the clock, the messages and the end, so it is declared after them: members
    // are destroyed in reverse order, and the services go first.
    platform::ScopedServices services{{.clock = &clock, .messages = &messages, .end = &end}};
    QString shippedBefore;

private:
    AktualizaceSlovniku* m_before = nullptr;
};

TEST_F(DatabaseResetTest, TheSilentUpdateRunsOnceFirstThenTheUsersRowsGoAndTheRecordsAreDelivered) {
    RecordedUpdate update(true);
    install(&update);
    messages.answer(platform::MsgAnswer::Ok);
    EXPECT_TRUE(reset());
    // One call, starting from 0; a second call would make the vector longer and fail the
    // comparison.
    EXPECT_EQ(update.calls, std::vector<int16_t>{0});
    EXPECT_TRUE(update.silent);
    EXPECT_GT(update.usersRowsAtCall, 0);
    expectEndNotice();
    expectDeliveryState(fixture.db(), shippedBefore);
    EXPECT_EQ(storedSetting(fixture.db(), 0, 11), QStringLiteral("0"));
    // The clock stands at 12 December 2026, so this is the delivered date and not the day of the
    // reset.
    EXPECT_EQ(storedSetting(fixture.db(), 0, 55), QStringLiteral("1.12.2026"));
    // Petr's own dog went with its form, membership and group; the shipped dog keeps its sentence.
    EXPECT_EQ(fixture.db()
                  .scalar(QStringLiteral("SELECT count(*) FROM slovnik WHERE idw = ?"), {fixture::kPetrsDog})
                  .toInt(),
              0);
    EXPECT_EQ(fixture.db()
                  .scalar(QStringLiteral("SELECT veta FROM vety WHERE idw = ?"), {fixture::kDog})
                  .toString(),
              QStringLiteral("The dog barks."));
}

// Whatever the update's outcome, the deletions follow as usual.
TEST_F(DatabaseResetTest, AFailedUpdateOrNoneAtAllChangesNothingInTheDeletions) {
    // The first pass registers null although the fake exists, and expects no call; the second
    // registers the fake, which reports failure after its one call.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "failing update" : "no update");
        // A reset removes the users' rows, so each pass needs a database of its own with the
        // changes made afresh.
        FixtureDatabase other;
        other.logInProgramUser(fixture::kPetr);
        addUsersChanges(other.db());
        const QString before = shippedRows(other.db());
        RecordedUpdate update(false);
        install(installed ? &update : nullptr);
        // Separate boxes for the pass, so that one message can be expected each time instead of a
        // growing total.
        ScriptedMessages boxes;
        boxes.answer(platform::MsgAnswer::Ok);
        platform::ScopedServices withBoxes{{.clock = &clock, .messages = &boxes, .end = &end}};
        EXPECT_TRUE(reset());
        EXPECT_EQ(update.calls.size(), installed ? 1u : 0u);
        EXPECT_EQ(boxes.shown().size(), 1u);
        expectDeliveryState(other.db(), before);
    }
}

TEST_F(DatabaseResetTest, TheWordsAndChangeStampOfTheUpdateSurviveTheReset) {
    // A proxy set in the environment would take the requests away from the local server, so the
    // variable is removed and the local addresses are exempted.
    qunsetenv("http_proxy");
    qputenv("no_proxy", "127.0.0.1,localhost");
    // The stamp from which the client asks for changes; it has to be stored before the reset,
    // since the scripted addresses below carry minzmena=100.
    Uzivatel().SetVlastnost(11, 2, QStringLiteral("100"), true, true);
    UpdateServer server;
    const QString strana = QStringLiteral("/Orvanta4.php?akce=akt&minzmena=100&strana=%1");
    // Page 0 brings one word with change stamp 130, above the stored 100.
    server.reply(strana.arg(0),
                 {200,
                  "<item><id>900001</id><slovo>stallion</slovo><popis>h</popis><vysvetleni></vysvetleni>"
                  "<vyslovnost>v</vyslovnost><obrazek><none></obrazek><zvuk><none></zvuk>"
                  "<slovnidruh>1</slovnidruh><uroven>1</uroven><anglictina>0</anglictina><forma>0</forma>"
                  "<zmena>130</zmena></item>"});
    // Page 1 has no words and ends the paging, which is why the queries checked below contain no
    // page 2.
    server.reply(strana.arg(1), {200, "nic nenalezeno! txtbreakpoint..."});
    // The reset's run asks the count itself, to tell whether the pages came whole.
    server.reply(QStringLiteral("/Orvanta4.php?akce=pocet&minzmena=100"), {200, "1"});
    Aktualizace::Pripojeni pripojeni;
    pripojeni.zaklad = QUrl(server.baseUrl());
    Aktualizace::Sluzba client(pripojeni, 9042);
    install(&client);
    messages.answer(platform::MsgAnswer::Ok);
    EXPECT_TRUE(reset());
    expectEndNotice();
    // The order counts as well: first the number of changes, then the pages from 0 upwards.
    EXPECT_EQ(server.queries(QStringLiteral("/Orvanta4.php")),
              (std::vector<QString>{QStringLiteral("akce=pocet&minzmena=100"),
                                    QStringLiteral("akce=akt&minzmena=100&strana=0"),
                                    QStringLiteral("akce=akt&minzmena=100&strana=1")}));
    // The stamp of the downloaded word, neither the earlier 100 nor the delivered "0" that a reset
    // without new words leaves. Were it put back to 0, the next update would ask for everything
    // again.
    EXPECT_EQ(storedSetting(fixture.db(), 0, 11), QStringLiteral("130"));
    EXPECT_NE(storedSetting(fixture.db(), 0, 55), QStringLiteral("1.12.2026"));
    // The word must belong to user 0, the owner of the shipped rows, or the deletions would have
    // taken it with the users' words.
    EXPECT_EQ(fixture.db()
                  .scalar(QStringLiteral("SELECT slovo FROM slovnik WHERE idw = 900001 AND user = 0"))
                  .toString(),
              QStringLiteral("stallion"));
    EXPECT_EQ(fixture.db().scalar(QStringLiteral("SELECT count(*) FROM slovnik WHERE user <> 0")).toInt(), 0);
}

TEST_F(DatabaseResetTest, AStatementThatFailsLeavesEveryTableAsItWasAndTheProgramRunning) {
    // Two ways to make the reset fail. The dropped table stops it at a deletion. The trigger stops
    // it at one insert: RAISE(ABORT) undoes that statement but keeps the earlier ones of the
    // transaction, so the tables match again only if the whole transaction is rolled back.
    const struct {
        const char* kde;
        const char* prikaz;
    } pripady[] = {
        {"among the deletions", "DROP TABLE trasovani"},
        // After every deletion, and after most of the delivered records.
        {"in the delivered records",
         "CREATE TRIGGER plno BEFORE INSERT ON rekordyKrabice WHEN NEW.slovo = 'SUNGLASSES' "
         "BEGIN SELECT RAISE(ABORT, 'disk full'); END"},
    };
    // The last three tables are named by hand beside those that have a user column, so that
    // settings and records are compared too.
    const QStringList tables = tablesWithUserColumn(fixture.db()) +
                               QStringList{QStringLiteral("seting"), QStringLiteral("rekordyKrabice"),
                                           QStringLiteral("rekordyPromeny")};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kde);
        FixtureDatabase databaze;
        databaze.logInProgramUser(fixture::kPetr);
        addUsersChanges(databaze.db());
        // Runs before the snapshot, so the damage itself is not taken for a change made by the
        // reset.
        databaze.db().execute(QString::fromLatin1(p.prikaz));
        QStringList before;
        for (const QString& table : tables)
            before << tableRows(databaze.db(), table);
        messages.answer(platform::MsgAnswer::Ok);
        EXPECT_FALSE(reset());
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().back().text,
                  QStringLiteral("Databázi se nepodařilo vrátit do výchozího stavu, nic nebylo změněno"));
        EXPECT_EQ(messages.shown().back().icon, platform::MsgIcon::Error);
        QStringList after;
        for (const QString& table : tables)
            after << tableRows(databaze.db(), table);
        EXPECT_EQ(after, before);
    }
    // The messages of both passes add up in the same object: two cases, two messages, one for each
    // failure.
    EXPECT_EQ(messages.shown().size(), std::size(pripady));
}

} // namespace
