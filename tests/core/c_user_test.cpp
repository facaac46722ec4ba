// The numbered settings store: defaults, the typing of stored texts at login, saving own and shared rows
// (only changed ones, and one action's together), and the list row of a user.
#include "core/c_user.h"
#include "platform/database/connection.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "support/fixture_database.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

namespace {
using namespace testsupport::fixture;
using testsupport::FixtureDatabase;
using testsupport::storedSetting;

// Counting rows tells apart what a read of the value would hide: 0 means the slot was never
// stored, 2 that a save added a row beside the old one. The slot number is bound as text because
// promena holds text.
int pocetRadku(platform::db::Connection& db, int user, int promena) {
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM user_set WHERE user = ? AND promena = ?"),
                {user, QString::number(promena)})
        .toInt();
}

// Without a Login the slots already hold a typed value, so reading one is valid at once. The valid
// numbers run from 0 to 90, and both neighbours of that range throw instead of giving a default.
TEST(C_User, ANewObjectHoldsFalseEverywhereAndIdZero) {
    FixtureDatabase fixture;
    C_User user(fixture.db());
    EXPECT_EQ(user.GetId(), 0);
    EXPECT_EQ(user.GetVlastnost(0), HodnotaVlastnosti::boolean(false));
    EXPECT_EQ(user.GetVlastnost(90), HodnotaVlastnosti::boolean(false));
    EXPECT_THROW(user.GetVlastnost(91), std::out_of_range);
    EXPECT_THROW(user.GetVlastnost(-1), std::out_of_range);
}

TEST(C_User, LoginGivesTheDefaultsAndTheSharedRows) {
    FixtureDatabase fixture;
    // Slot 45 is compared with this folder below, so the folder has to be set before Login fills
    // the slots.
    platform::setProgramFolder(fixture.folder());
    C_User jana(fixture.db());
    jana.Login(kJana);
    EXPECT_EQ(jana.GetId(), kJana);
    EXPECT_FALSE(jana.JeUzivatelDefautni());
    // The expected values carry a type as well as a content: slot 23 is the text "0", while slot
    // 56 is the number 0.
    const struct {
        int slot;
        HodnotaVlastnosti hodnota;
    } cases[] = {
        {0, HodnotaVlastnosti::boolean(true)},
        {5, HodnotaVlastnosti::cislo(3)},
        {8, HodnotaVlastnosti::cislo(-1)},
        {11, HodnotaVlastnosti::cislo(0)}, // shared row of user 0
        {17, HodnotaVlastnosti::cislo(4)},
        {18, HodnotaVlastnosti::cislo(74)},
        {19, HodnotaVlastnosti::cislo(1)},
        {20, HodnotaVlastnosti::text(QStringLiteral("heslo"))},
        {21, HodnotaVlastnosti::text(QStringLiteral("Jana"))},
        {23, HodnotaVlastnosti::text(QStringLiteral("0"))},
        {24, HodnotaVlastnosti::text(QStringLiteral("zakladni"))},
        {25, HodnotaVlastnosti::boolean(false)},
        {40, HodnotaVlastnosti::cislo(13000)},
        {45, HodnotaVlastnosti::text(fixture.folder())},
        {46, HodnotaVlastnosti::cislo(120)}, // shared row of user 0
        {54, HodnotaVlastnosti::text(QStringLiteral("NoName"))},
        {55, HodnotaVlastnosti::boolean(false)}, // no default, no row yet
        {56, HodnotaVlastnosti::cislo(0)},
        {57, HodnotaVlastnosti::text(QString())},
        {64, HodnotaVlastnosti::boolean(false)},
        {65, HodnotaVlastnosti::text(QString())},
        {66, HodnotaVlastnosti::cislo(0)},
        {76, HodnotaVlastnosti::boolean(true)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jana.GetVlastnost(c.slot), c.hodnota) << "slot " << c.slot;

    // The same slots read differently for a second user: 17 gives 3 instead of 4 and 18 gives 60
    // instead of 74, so these values follow the id passed to Login.
    C_User petr(fixture.db());
    petr.Login(kPetr);
    EXPECT_EQ(petr.GetVlastnost(0), HodnotaVlastnosti::boolean(false));
    EXPECT_EQ(petr.GetVlastnost(17).toInt(), 3);
    EXPECT_EQ(petr.GetVlastnost(18).toInt(), 60);
    EXPECT_EQ(petr.GetVlastnost(19).toInt(), 2);
}

// Login is not a full reset. Slot 7 goes from 50 back to its default 20, but slot 80 has neither a
// default nor a row and keeps what memory held, even across a change of user on the same object.
TEST(C_User, LoginKeepsSlotsWithoutDefaultAndResetsTheOthers) {
    FixtureDatabase fixture;
    C_User user(fixture.db());
    // Neither call asks for saving, so the text in slot 80 can only survive in memory, not by
    // being read back from a row.
    user.SetVlastnost(80, 2, QStringLiteral("kept"));
    user.SetVlastnost(7, 1, 50);
    user.Login(kJana);
    EXPECT_EQ(user.GetVlastnost(80).toString(), QStringLiteral("kept"));
    EXPECT_EQ(user.GetVlastnost(7).toInt(), 20);
}

// Only the text the program writes for an integer is a number, within the 16-bit range and below 32000.
TEST(C_User, StoredTextsLoadWithTheirType) {
    // A text counts as a number if writing that number gives the same text again. "007" would come
    // back as "7", " 12" as "12" and "-0" as "0", so all three stay text. The limits are uneven:
    // -32768 still loads as a number, but at the top 31999 is the last one. Letter case matters
    // too, as "true" stays text while "True" becomes a Boolean.
    const struct {
        QString stored;
        HodnotaVlastnosti loaded;
    } cases[] = {
        {QStringLiteral("31999"), HodnotaVlastnosti::cislo(31999)},
        {QStringLiteral("32000"), HodnotaVlastnosti::text(QStringLiteral("32000"))},
        {QStringLiteral("-32768"), HodnotaVlastnosti::cislo(-32768)},
        {QStringLiteral("-32769"), HodnotaVlastnosti::text(QStringLiteral("-32769"))},
        {QStringLiteral("-40000"), HodnotaVlastnosti::text(QStringLiteral("-40000"))},
        {QStringLiteral("2.5"), HodnotaVlastnosti::text(QStringLiteral("2.5"))},
        {QStringLiteral("-1"), HodnotaVlastnosti::cislo(-1)},
        {QStringLiteral("0"), HodnotaVlastnosti::cislo(0)},
        {QStringLiteral("True"), HodnotaVlastnosti::boolean(true)},
        {QStringLiteral("true"), HodnotaVlastnosti::text(QStringLiteral("true"))},
        {QStringLiteral("False"), HodnotaVlastnosti::boolean(false)},
        {QStringLiteral("007"), HodnotaVlastnosti::text(QStringLiteral("007"))},
        {QStringLiteral(" 12"), HodnotaVlastnosti::text(QStringLiteral(" 12"))},
        {QStringLiteral("-0"), HodnotaVlastnosti::text(QStringLiteral("-0"))},
        {QStringLiteral("99999999999"), HodnotaVlastnosti::text(QStringLiteral("99999999999"))},
        {QString(), HodnotaVlastnosti::text(QString())},
    };
    FixtureDatabase fixture;
    for (const auto& c : cases) {
        // The row of the previous case has to go first. Otherwise slot 28 would have several rows
        // and the loaded value would depend on which of them is read last.
        fixture.db().execute(QStringLiteral("DELETE FROM user_set WHERE user = ? AND promena = '28'"),
                             {kJana});
        fixture.db().insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                               {kJana, QStringLiteral("28"), c.stored});
        // A new object for each case keeps a value loaded by the previous case from passing as the
        // result of this one.
        C_User user(fixture.db());
        user.Login(kJana);
        EXPECT_EQ(user.GetVlastnost(28), c.loaded) << c.stored.toStdString();
    }
}

TEST(C_User, RowsOfOtherSlotNumbersAreSkipped) {
    FixtureDatabase fixture;
    // "07" and " 5" are the telling cases: a lenient conversion would take them for slots 7 and 5
    // and load 77 there. The others fit no slot at all, and Login has to pass over them without
    // throwing.
    for (const char* promena : {"x", "91", "-1", "07", " 5", ""})
        fixture.db().insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                               {kJana, QString::fromLatin1(promena), QStringLiteral("77")});
    C_User user(fixture.db());
    user.Login(kJana);
    EXPECT_EQ(user.GetVlastnost(5).toInt(), 3);
    EXPECT_EQ(user.GetVlastnost(7).toInt(), 20);
}

TEST(C_User, AUserCreatedAs007IsListedAs007) {
    FixtureDatabase fixture;
    C_User novy(fixture.db());
    novy.Login(5);
    novy.SetVlastnost(21, 2, QStringLiteral("007"), true);
    novy.SetVlastnost(20, 2, QStringLiteral("0123"), true);
    // A second object has to read the name and the text of slot 20 back from the rows, so the
    // leading zeros are proven to survive storing and typing, not just to remain in the first
    // object's memory.
    C_User seznam(fixture.db());
    seznam.Login(5);
    EXPECT_EQ(seznam.SeznamPolozka(0).toString(), QStringLiteral("007"));
    EXPECT_EQ(seznam.GetVlastnost(20).toString(), QStringLiteral("0123"));
    EXPECT_EQ(seznam.SeznamPolozka(1).toString(), QString()) << "never logged in";
    EXPECT_EQ(seznam.SeznamPolozka(2).toString(), QString());
}

TEST(C_User, ForAllUsersWritesTheSharedRowOfAnIntegerOrText) {
    FixtureDatabase fixture;
    C_User petr(fixture.db());
    petr.Login(kPetr);
    // The fifth argument sends the row to user 0. Slot 46 already has a shared row with 120, so a
    // count of 1 afterwards means that it was replaced, and a count of 0 under Petr's id that no
    // own copy was made.
    petr.SetVlastnost(46, 1, 250, true, true);
    petr.SetVlastnost(65, 2, QStringLiteral("Petr"), true, true);
    EXPECT_EQ(storedSetting(fixture.db(), 0, 46), QStringLiteral("250"));
    EXPECT_EQ(pocetRadku(fixture.db(), 0, 46), 1);
    EXPECT_EQ(pocetRadku(fixture.db(), kPetr, 46), 0);
    C_User jana(fixture.db());
    jana.Login(kJana);
    EXPECT_EQ(jana.GetVlastnost(46), HodnotaVlastnosti::cislo(250));
    EXPECT_EQ(jana.GetVlastnost(65), HodnotaVlastnosti::text(QStringLiteral("Petr")));
}

TEST(C_User, ABooleanIsAlwaysStoredUnderTheOwnIdAndFalseSurvivesALogin) {
    FixtureDatabase fixture;
    C_User jana(fixture.db());
    jana.Login(kJana);
    // The request for a shared row is ignored for type 0: the value lands under Jana's id and user
    // 0 gets no row.
    jana.SetVlastnost(25, 0, true, true, true);
    EXPECT_EQ(storedSetting(fixture.db(), kJana, 25), QStringLiteral("True"));
    EXPECT_EQ(pocetRadku(fixture.db(), 0, 25), 0);
    // Slot 0 is true for Jana after a login with no own row. False therefore needs a stored
    // "False"; leaving the row out would bring true back at the next login.
    jana.SetVlastnost(0, 0, false, true);
    EXPECT_EQ(storedSetting(fixture.db(), kJana, 0), QStringLiteral("False"));
    // Slot 25 already holds "True" from above. The count of 1 shows that false takes the place of
    // that row, neither deleting it nor adding a second one.
    jana.SetVlastnost(25, 0, false, true);
    EXPECT_EQ(pocetRadku(fixture.db(), kJana, 25), 1);
    jana.Login(kJana);
    EXPECT_EQ(jana.GetVlastnost(0), HodnotaVlastnosti::boolean(false));
    EXPECT_EQ(jana.GetVlastnost(25), HodnotaVlastnosti::boolean(false));
}

TEST(C_User, WithoutAutoSaveOnlyMemoryChanges) {
    FixtureDatabase fixture;
    C_User jana(fixture.db());
    jana.Login(kJana);
    jana.SetVlastnost(42, 0, false);
    jana.SetVlastnost(54, 2, QStringLiteral("Eva"));
    EXPECT_EQ(jana.GetVlastnost(42), HodnotaVlastnosti::boolean(false));
    EXPECT_EQ(jana.GetVlastnost(54).toString(), QStringLiteral("Eva"));
    // A new login on the same object drops the unsaved values, because slots 42 and 54 both have
    // defaults that are filled in again.
    jana.Login(kJana);
    EXPECT_EQ(jana.GetVlastnost(42), HodnotaVlastnosti::boolean(true));
    EXPECT_EQ(jana.GetVlastnost(54).toString(), QStringLiteral("NoName"));
}

// The second argument picks the stored type: 0 Boolean, 1 integer, 2 text. The value is converted
// to it whatever type the caller passes, so 2.5 becomes 2, true becomes -1 and the number 2010
// becomes the text "2010".
TEST(C_User, ValuesAreConvertedToTheGivenType) {
    FixtureDatabase fixture;
    C_User user(fixture.db());
    user.Login(kJana);
    user.SetVlastnost(7, 1, 2.5);
    EXPECT_EQ(user.GetVlastnost(7), HodnotaVlastnosti::cislo(2));
    user.SetVlastnost(7, 1, QStringLiteral("35"));
    EXPECT_EQ(user.GetVlastnost(7), HodnotaVlastnosti::cislo(35));
    user.SetVlastnost(7, 1, true);
    EXPECT_EQ(user.GetVlastnost(7), HodnotaVlastnosti::cislo(-1));
    user.SetVlastnost(1, 0, 0);
    EXPECT_EQ(user.GetVlastnost(1), HodnotaVlastnosti::boolean(false));
    user.SetVlastnost(1, 0, QStringLiteral("True"));
    EXPECT_EQ(user.GetVlastnost(1), HodnotaVlastnosti::boolean(true));
    user.SetVlastnost(28, 2, 2010);
    EXPECT_EQ(user.GetVlastnost(28), HodnotaVlastnosti::text(QStringLiteral("2010")));
    // The failures are kept apart by exception type: a number that does not fit is an
    // overflow_error, while a text that is no number and an unknown type such as 3 are both an
    // invalid_argument.
    EXPECT_THROW(user.SetVlastnost(7, 1, 40000.5), std::overflow_error);
    EXPECT_THROW(user.SetVlastnost(7, 1, QStringLiteral("abc")), std::invalid_argument);
    EXPECT_THROW(user.SetVlastnost(7, 3, 1), std::invalid_argument);
}

// The row gets the value as the caller gave it: a window width beyond 16 bits is kept whole.
TEST(C_User, AWindowSizeBeyond16BitsIsStoredAsItsDecimalText) {
    FixtureDatabase fixture;
    C_User user(fixture.db());
    user.Login(kJana);
    user.SetVlastnost(40, 1, 40000.0, true);
    user.SetVlastnost(41, 1, 12345.0, true);
    EXPECT_EQ(storedSetting(fixture.db(), kJana, 40), QStringLiteral("40000"));
    // The comparison goes through toInt because the type changes on the way: after the login
    // "40000" is at or above 32000 and loads as text, which toInt turns back into 40000. The
    // stored 12345 loads as a number again.
    EXPECT_EQ(user.GetVlastnost(40).toInt(), 40000);
    user.Login(kJana);
    EXPECT_EQ(user.GetVlastnost(40).toInt(), 40000);
    EXPECT_EQ(user.GetVlastnost(41), HodnotaVlastnosti::cislo(12345));
}

TEST(C_User, AFailedSaveKeepsTheOldRow) {
    FixtureDatabase fixture;
    C_User jana(fixture.db());
    jana.Login(kJana);
    // The trigger stops the INSERT but would let a DELETE pass. ABORT undoes just the failing
    // statement, so if a save removes the old row first, the removal and the insert have to share
    // a transaction that is rolled back.
    fixture.db().executeScript(QStringLiteral(
        "CREATE TRIGGER no_insert BEFORE INSERT ON user_set BEGIN SELECT RAISE(ABORT, 'full'); END"));
    EXPECT_THROW(jana.SetVlastnost(21, 2, QStringLiteral("Jana B."), true), platform::db::DbError);
    EXPECT_EQ(storedSetting(fixture.db(), kJana, 21), QStringLiteral("Jana"));
}

// Reading is more lenient than setting or loading. The text "abc" reads as 0 here, although
// SetVlastnost refuses it for an integer, and "true" reads as true although a stored "true" is not
// typed as a Boolean.
TEST(C_User, ReadersConvertLikeTheProgramAlwaysHas) {
    EXPECT_EQ(HodnotaVlastnosti::boolean(true).toInt(), -1);
    EXPECT_EQ(HodnotaVlastnosti::boolean(true).toString(), QStringLiteral("True"));
    EXPECT_EQ(HodnotaVlastnosti::boolean(false).toString(), QStringLiteral("False"));
    EXPECT_EQ(HodnotaVlastnosti::text(QStringLiteral("32000")).toInt(), 32000);
    EXPECT_EQ(HodnotaVlastnosti::text(QStringLiteral("abc")).toInt(), 0);
    EXPECT_TRUE(HodnotaVlastnosti::text(QStringLiteral("true")).toBool());
    EXPECT_FALSE(HodnotaVlastnosti::text(QStringLiteral("False")).toBool());
    EXPECT_FALSE(HodnotaVlastnosti::cislo(0).toBool());
    EXPECT_TRUE(HodnotaVlastnosti::cislo(-1).toBool());
}

TEST(C_User, DefaultUserAndTheProgramWideObject) {
    FixtureDatabase fixture;
    fixture.logInProgramUser(C_User::kVychoziUzivatel);
    EXPECT_TRUE(Uzivatel().JeUzivatelDefautni());
    EXPECT_EQ(Uzivatel().GetVlastnost(46).toInt(), 120);
    // Logging in again changes the one shared object in place, so later calls of Uzivatel() see
    // Petr's values.
    Uzivatel().Login(kPetr);
    EXPECT_EQ(Uzivatel().GetVlastnost(18).toInt(), 60);
}

// Commits that changed rows: the only ones that wait for the disk.
class PocitadloZapisu {
public:
    // SQLite counts changed rows from the opening of the connection, so the total at this moment
    // is the baseline. The hook receives the address of this object, which therefore must not move
    // while it is registered. A connection holds one commit hook at a time, so a newer counter
    // replaces an older one.
    explicit PocitadloZapisu(platform::db::Connection& db) : m_db(db.handle()) {
        m_zmen = sqlite3_total_changes(m_db);
        sqlite3_commit_hook(m_db, &PocitadloZapisu::commit, this);
    }
    // Without this, the next commit on the connection would call back into a destroyed object.
    ~PocitadloZapisu() { sqlite3_commit_hook(m_db, nullptr, nullptr); }
    int zapisu() const { return m_zapisu; }

private:
    // SQLite calls this as a commit is about to happen. Returning 0 lets it go on; any other value
    // would turn the commit into a rollback.
    static int commit(void* p) {
        auto& self = *static_cast<PocitadloZapisu*>(p);
        const int64_t zmen = sqlite3_total_changes(self.m_db);
        // The totals are compared only for being different, so a commit that changes several rows
        // still counts once, and one that changes none does not count.
        if (zmen != self.m_zmen)
            ++self.m_zapisu;
        // Moving the baseline forward makes the next commit compare with this one, not with the
        // start.
        self.m_zmen = zmen;
        return 0;
    }
    sqlite3* m_db;
    int64_t m_zmen = 0;
    int m_zapisu = 0;
};

TEST(C_User, ASettingIsWrittenOnlyWhenItsValueDiffersFromTheStoredRow) {
    FixtureDatabase fixture;
    C_User jana(fixture.db());
    jana.Login(kJana);
    struct Pripad {
        int slot;
        int typ;
        QVariant hodnota;
        int zapisu;
    };
    // The order of the cases matters, since each one builds on the rows left by those before it:
    // slot 10 goes from no row to "3", stays there twice, then becomes "4". In the last case -1
    // converts to true and so matches the "True" just stored.
    const Pripad pripady[] = {
        {10, 1, 3, 1},                      // a new row
        {10, 1, 3, 0},                      // the same value again
        {10, 1, QStringLiteral("3"), 0},    // the same value as text
        {10, 1, 4, 1},                      // a change
        {21, 2, QStringLiteral("Jana"), 0}, // the stored name
        {21, 2, QStringLiteral("jana"), 1}, // letter case is a change, though the column ignores it
        {0, 0, true, 1},                    // no own row yet: the default alone is not stored
        {0, 0, -1, 0},                      // the same Boolean
    };
    for (const Pripad& p : pripady) {
        PocitadloZapisu pocitadlo(fixture.db());
        // True is also the result when nothing had to be written; it reports that the value is in
        // place, not that a row changed.
        EXPECT_TRUE(jana.SetVlastnost(p.slot, p.typ, p.hodnota, true));
        EXPECT_EQ(pocitadlo.zapisu(), p.zapisu) << p.slot << " " << p.hodnota.toString().toStdString();
    }
    EXPECT_EQ(storedSetting(fixture.db(), kJana, 10), QStringLiteral("4"));
    EXPECT_EQ(storedSetting(fixture.db(), kJana, 21), QStringLiteral("jana"));
    EXPECT_EQ(pocetRadku(fixture.db(), kJana, 10), 1);
}

TEST(C_User, OneActionStoresItsChangedSettingsInOneCommitWhenItEnds) {
    FixtureDatabase fixture;
    C_User jana(fixture.db());
    jana.Login(kJana);
    PocitadloZapisu pocitadlo(fixture.db());
    const bool ulozeno = jana.UlozNastaveniAkce([&] {
        jana.SetVlastnost(26, 1, 5, true);
        jana.SetVlastnost(26, 1, 7, true); // the last value of a slot counts
        // The inner action joins the outer one. If it stored its rows at its own end, the counter
        // below would show 2 commits instead of 1.
        jana.UlozNastaveniAkce([&] { jana.SetVlastnost(46, 1, 250, true, true); });
        jana.SetVlastnost(21, 2, QStringLiteral("Jana"), true); // unchanged
        // Memory has the values at once; the rows wait for the end of the action.
        EXPECT_EQ(jana.GetVlastnost(26), HodnotaVlastnosti::cislo(7));
        // This count runs on the same connection, so it would see even an uncommitted row. The 0
        // means that nothing has been inserted yet.
        EXPECT_EQ(pocetRadku(fixture.db(), kJana, 26), 0);
    });
    EXPECT_TRUE(ulozeno);
    EXPECT_EQ(pocitadlo.zapisu(), 1);
    EXPECT_EQ(storedSetting(fixture.db(), kJana, 26), QStringLiteral("7"));
    EXPECT_EQ(storedSetting(fixture.db(), 0, 46), QStringLiteral("250"));
    EXPECT_EQ(pocetRadku(fixture.db(), kJana, 26), 1);

    // This counter takes over the connection's commit hook, so the first one stops counting here;
    // its result has already been checked above.
    PocitadloZapisu nic(fixture.db());
    EXPECT_TRUE(jana.UlozNastaveniAkce([&] { jana.SetVlastnost(26, 1, 7, true); }));
    EXPECT_EQ(nic.zapisu(), 0) << "an action that changes no stored value writes nothing";
}

TEST(C_User, AnActionWhoseSaveFailsSaysSoAndKeepsTheValuesFromBeforeIt) {
    FixtureDatabase fixture;
    testsupport::ScriptedMessages zpravy;
    platform::ScopedServices sluzby{{.messages = &zpravy}};
    C_User jana(fixture.db());
    jana.Login(kJana);
    // VACUUM rebuilds the database without free pages, and the page limit is then set to the
    // present size. Together they leave no room to grow, so the long text below cannot be stored.
    fixture.db().executeScript(QStringLiteral("VACUUM"));
    fixture.db().scalar(QStringLiteral("PRAGMA max_page_count = %1")
                            .arg(fixture.db().scalar(QStringLiteral("PRAGMA page_count")).toInt()));
    // The answer has to be queued before the action runs, because the failed save shows its
    // message from inside UlozNastaveniAkce.
    zpravy.answer(platform::MsgAnswer::Ok);
    // Inside an action a failed save ends in a message and a false result, whereas a single save
    // outside one throws DbError.
    const bool ulozeno = jana.UlozNastaveniAkce([&] {
        jana.SetVlastnost(26, 1, 5, true);
        jana.SetVlastnost(45, 2, QString(6000, u'x'), true);
    });
    EXPECT_FALSE(ulozeno);
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_TRUE(zpravy.shown().front().text.contains(QStringLiteral("(RTE: 13)")));
    // Both slots go back in memory, including 26, whose short value was not the one that needed
    // the space. Slot 26 returns from 5 to 0 and 45 to the program folder, so memory and rows
    // agree again.
    EXPECT_EQ(jana.GetVlastnost(26), HodnotaVlastnosti::cislo(0));
    EXPECT_EQ(jana.GetVlastnost(45).toString(), platform::programFolder());
    EXPECT_EQ(pocetRadku(fixture.db(), kJana, 26), 0);
    EXPECT_EQ(pocetRadku(fixture.db(), kJana, 45), 0);
}

TEST(C_User, AnActionCutShortByAnExceptionStoresNothing) {
    FixtureDatabase fixture;
    C_User jana(fixture.db());
    jana.Login(kJana);
    // The exception reaches the caller unchanged, but on its way out the action drops the waiting
    // row and puts slot 26 back from 5 to 0.
    EXPECT_THROW(jana.UlozNastaveniAkce([&] {
        jana.SetVlastnost(26, 1, 5, true);
        throw std::runtime_error("fault");
    }),
                 std::runtime_error);
    EXPECT_EQ(jana.GetVlastnost(26), HodnotaVlastnosti::cislo(0));
    EXPECT_EQ(pocetRadku(fixture.db(), kJana, 26), 0);
    // The next save is an ordinary one again.
    EXPECT_TRUE(jana.SetVlastnost(26, 1, 6, true));
    // The row is there straight after the call. Had the broken-off action still counted as open,
    // this save would be waiting for an end that never comes.
    EXPECT_EQ(storedSetting(fixture.db(), kJana, 26), QStringLiteral("6"));
}

} // namespace
