// The user list and the login flow without windows: new ids, names and passwords with apostrophes,
// passwords compared as typed text, the automatic login of the only user, and the picture cache.
#include "core/c_user.h"
#include "core/cdb_user_vypis.h"
#include "core/okna_uzivatele.h"
#include "platform/database/connection.h"
#include "platform/services.h"
#include "support/fixture_database.h"
#include "support/scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testsupport::fixture;
using platform::MsgAnswer;
using testsupport::FixtureDatabase;
using testsupport::ScriptedMessages;

// Windows that record what was opened; the password prompt "types" the scripted text.
class ZaznamOken final : public OknaUzivatele {
public:
    void Prihlaseni(C_User&) override { ++prihlaseni; }
    void ZadejHeslo(C_User& uzivatel) override {
        ++hesla;
        ASSERT_FALSE(napsane.empty()) << "an unexpected password prompt";
        // For Esc nothing is passed to the user object. Whatever text it held before the prompt
        // stays there, which is how a test can notice a check that does not clear it first.
        if (napsane.front().has_value())
            uzivatel.VkladaneHeslo(*napsane.front());
        // Entries are used up in order, so a prompt beyond the scripted ones meets an empty list
        // and fails in the assertion above.
        napsane.erase(napsane.begin());
    }
    void VytvoreniUzivatele(cDB_User_vypis& uzivatele) override {
        if (vytvor)
            vytvor(uzivatele);
    }
    void ZmenaHesla(C_User&) override {}
    void Nastaveni(C_User&) override {}

    int prihlaseni = 0;
    int hesla = 0;
    // One entry per prompt: the text typed and Ok, or nothing for Esc.
    std::vector<std::optional<QString>> napsane;
    std::function<void(cDB_User_vypis&)> vytvor;
};

class UserListTest : public ::testing::Test {
protected:
    // The recording windows are installed for one test only and the previous ones put back
    // afterwards, because okna is destroyed together with the fixture.
    void SetUp() override { m_predtim = nastavOknaUzivatele(&okna); }
    void TearDown() override { nastavOknaUzivatele(m_predtim); }

    // Leaves Petr as the only user, with the given password in setting 20 and the automatic login
    // in setting 27. He is logged in first because SetVlastnost works on the user that the object
    // holds.
    void jenJedenUzivatel(const QString& heslo, bool automaticky) {
        db().execute(QStringLiteral("DELETE FROM user_set WHERE user = ?"), {kJana});
        C_User petr(db());
        petr.Login(kPetr);
        petr.SetVlastnost(20, 2, heslo, true);
        petr.SetVlastnost(27, 0, automaticky, true);
    }
    platform::db::Connection& db() { return fixture.db(); }

    FixtureDatabase fixture;
    ZaznamOken okna;
    ScriptedMessages zpravy;
    // Declared after zpravy, whose address it holds, so it is destroyed first and the services
    // never point to a dead object.
    platform::ScopedServices sluzby{{.messages = &zpravy}};

private:
    OknaUzivatele* m_predtim = nullptr;
};

TEST_F(UserListTest, ListsTheNamedUsersInStoredOrderWithTheirRows) {
    cDB_User_vypis seznam(db());
    ASSERT_EQ(seznam.Count(), 2);
    EXPECT_EQ(seznam.Item(0)->GetId(), kPetr);
    EXPECT_EQ(seznam.Item(1)->GetId(), kJana);
    const core::ListSource& zdroj = seznam;
    EXPECT_EQ(zdroj.Item(1)->SeznamPolozka(0), QStringLiteral("Jana"));
    EXPECT_EQ(zdroj.Item(1)->SeznamPolozka(1), QString()) << "Jana never logged in";
    // An index outside the list, on either side, gives a null pointer, so callers can test the
    // result.
    EXPECT_EQ(seznam.Item(-1), nullptr);
    EXPECT_EQ(seznam.Item(2), nullptr);
    // With two users, 2 is one past the last index. Moving on from there has to end at position 0
    // and not run further out.
    seznam.MoveTo(2);
    seznam.MoveNext();
    EXPECT_EQ(seznam.Pozice(), 0);
}

TEST_F(UserListTest, NewIdsStartAtOneSkipTheDefaultUserAndStopPast32767) {
    db().execute(QStringLiteral("DELETE FROM user_set"));
    cDB_User_vypis seznam(db());
    EXPECT_EQ(seznam.Count(), 0);
    seznam.Vytvorit(QStringLiteral("Eva"), QString(), QStringLiteral("s86.gif"));
    // The new user appears in the list only after it has been read again; Vytvorit writes the
    // rows.
    seznam.Nacist();
    ASSERT_EQ(seznam.Count(), 1);
    EXPECT_EQ(seznam.Item(0)->GetId(), 1);

    // The next number after 998 would be 999, but that one is skipped and 1000 is given. A single
    // row of any setting is enough for a number to count as taken.
    db().execute(QStringLiteral("INSERT INTO user_set (user, promena, hodnota) VALUES (998, '4', '')"));
    EXPECT_EQ(seznam.NoveId(), 1000);
    // The last number a user may have is still given; the one after it is not.
    db().execute(QStringLiteral("INSERT INTO user_set (user, promena, hodnota) VALUES (32766, '4', '')"));
    // The highest number is now 32766, so this user gets 32767, the largest value of a signed
    // 16-bit number.
    seznam.Vytvorit(QStringLiteral("Bara"), QString(), QString());
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT user FROM user_set WHERE promena = '21' AND hodnota = 'Bara'"))
            .toInt(),
        32767);
    EXPECT_TRUE(zpravy.shown().empty());
    // The next number would be 32768. The user is refused with one message, and the count of 0
    // below shows that no name was stored.
    zpravy.answer(MsgAnswer::Ok);
    seznam.Vytvorit(QStringLiteral("Adam"), QString(), QString());
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text,
              QStringLiteral("Dalšího uživatele již nelze vytvořit: čísla uživatelů jsou vyčerpána."));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM user_set WHERE promena = '21' AND hodnota = 'Adam'"))
            .toInt(),
        0);
}

TEST_F(UserListTest, AnExistingNameIsRefusedAndNothingIsWritten) {
    // Comparing the number of rows also catches a user written only in part, which a search for
    // the name could miss.
    const int radku = db().scalar(QStringLiteral("SELECT COUNT(*) FROM user_set")).toInt();
    zpravy.answer(MsgAnswer::Ok);
    cDB_User_vypis(db()).Vytvorit(QStringLiteral("Jana"), QString(), QString());
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text, QStringLiteral("Uživatel s tímto jménem již existuje"));
    EXPECT_EQ(zpravy.shown()[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM user_set")).toInt(), radku);
}

TEST_F(UserListTest, ApostrophesAndDigitPasswordsAreKeptAsTyped) {
    cDB_User_vypis seznam(db());
    // An apostrophe would end a text literal if the name were pasted into the SQL statement, so
    // this name tests the writing, the reading back and the search for duplicates.
    seznam.Vytvorit(QStringLiteral("O'Brien"), QStringLiteral("007"), QStringLiteral("s86.gif"));
    seznam.Nacist();
    ASSERT_EQ(seznam.Count(), 3);
    C_User& obrien = *seznam.Item(2);
    EXPECT_EQ(obrien.GetVlastnost(21).toString(), QStringLiteral("O'Brien"));
    EXPECT_TRUE(obrien.JeHeslo(QStringLiteral("007")));
    // As numbers 007 and 7 would be equal; the password has to be compared character by character.
    EXPECT_FALSE(obrien.JeHeslo(QStringLiteral("7")));
    zpravy.answer(MsgAnswer::Ok);
    seznam.Vytvorit(QStringLiteral("O'Brien"), QString(), QString());
    EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Uživatel s tímto jménem již existuje"));
}

TEST_F(UserListTest, ALoginDateStoredUnderAnEnglishSystemIsListedInCzechForm) {
    const QString ulozeni =
        QStringLiteral("INSERT OR REPLACE INTO user_set (user, promena, hodnota) VALUES (?, '23', ?)");
    // The same day is stored in two forms, once with an English month name and once with digits.
    // Both must give the same text in the list.
    db().execute(ulozeni, {kJana, u"12 Dec 2026"});
    db().execute(ulozeni, {kPetr, u"12.12.26"});
    cDB_User_vypis seznam(db());
    ASSERT_EQ(seznam.Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(seznam.Item(i)->SeznamPolozka(1).toString(),
                  QStringLiteral("Poslední přihlášení dne: 12.12.26"))
            << seznam.Item(i)->GetId();
}

TEST_F(UserListTest, ThePasswordCheckClearsTheTypedTextBeforeEachPrompt) {
    C_User jana(db());
    jana.Login(kJana); // password "heslo"
    // The first prompt types the right password, the second is left by Esc. Without clearing in
    // between, the second check would find the right text still there and succeed.
    okna.napsane = {QStringLiteral("heslo"), std::nullopt};
    EXPECT_TRUE(jana.KontrolaHesla());
    zpravy.answer(MsgAnswer::Ok);
    EXPECT_FALSE(jana.KontrolaHesla()) << "Esc must not reuse the text typed at the earlier prompt";
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text, QStringLiteral("Nesprávné heslo"));
    EXPECT_EQ(zpravy.shown()[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(okna.hesla, 2);
}

TEST_F(UserListTest, TheOnlyAutomaticUserWithoutPasswordIsLoggedInWithoutAnyWindow) {
    jenJedenUzivatel(QString(), true);
    // Read after the helper has already logged the user in once, so the comparison at the end
    // concerns only the automatic login.
    const QString posledni = db().scalar(QStringLiteral("SELECT hodnota FROM user_set WHERE user = ? AND "
                                                        "promena = '23'"),
                                         {kPetr})
                                 .toString();
    C_User program(db());
    // False asks for the normal login and not the quick one. Neither the login window nor a
    // password prompt may be opened on the way.
    program.Prihlaseni(false);
    EXPECT_EQ(program.GetId(), kPetr);
    EXPECT_EQ(okna.prihlaseni, 0);
    EXPECT_EQ(okna.hesla, 0);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT hodnota FROM user_set WHERE user = ? AND promena = '23'"), {kPetr})
            .toString(),
        posledni);
}

TEST_F(UserListTest, TheLoginWindowFollowsInEveryOtherCase) {
    // Each case breaks one of the conditions for the automatic login: a single user, the setting
    // switched on, and a password that is empty or entered correctly.
    const struct {
        const char* pripad;
        bool jedenUzivatel;
        bool automaticky;
        QString heslo;
        std::vector<std::optional<QString>> napsane;
        int zprav;
    } pripady[] = {
        {"two users", false, true, {}, {}, 0},
        {"automatic login off", true, false, {}, {}, 0},
        {"a password and Esc in the prompt", true, true, QStringLiteral("tajne"), {std::nullopt}, 1},
        {"a wrong password", true, true, QStringLiteral("tajne"), {QStringLiteral("Tajne")}, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        // Every case gets a database of its own, since deleting a user or setting a password would
        // otherwise carry over into the next one.
        FixtureDatabase vlastni;
        okna.prihlaseni = 0;
        okna.napsane = p.napsane;
        if (p.jedenUzivatel) {
            vlastni.db().execute(QStringLiteral("DELETE FROM user_set WHERE user = ?"), {kJana});
            C_User petr(vlastni.db());
            petr.Login(kPetr);
            petr.SetVlastnost(20, 2, p.heslo, true);
            petr.SetVlastnost(27, 0, p.automaticky, true);
        } else {
            // Both users have the automatic login switched on, so their number is the only thing
            // that prevents it.
            vlastni.db().execute(
                QStringLiteral("INSERT INTO user_set (user, promena, hodnota) VALUES (1, '27', "
                               "'True'), (2, '27', 'True')"));
        }
        for (int i = 0; i < p.zprav; ++i)
            zpravy.answer(MsgAnswer::Ok);
        C_User program(vlastni.db());
        program.Prihlaseni(false);
        // Nobody is logged in, because the recorded login window returns without choosing a user.
        EXPECT_EQ(program.GetId(), C_User::kNikdo);
        EXPECT_EQ(okna.prihlaseni, 1);
        // An answer left over would mean that an expected message about a wrong password was not
        // shown.
        EXPECT_TRUE(zpravy.allAnswersUsed());
    }
}

TEST_F(UserListTest, AQuickLoginTakesTheDefaultUser) {
    jenJedenUzivatel(QString(), true);
    C_User program(db());
    // Everything is ready for the automatic login of Petr, yet the quick login must pass him over.
    program.Prihlaseni(true);
    EXPECT_EQ(program.GetId(), C_User::kVychoziUzivatel);
    EXPECT_EQ(okna.prihlaseni, 0);
}

TEST_F(UserListTest, AUserWithoutAPictureNameHasNoPicture) {
    C_User jana(db());
    jana.Login(kJana);
    // An empty picture name must lead to a null picture in both places, with no substitute image.
    jana.SetVlastnost(22, 2, QString());
    EXPECT_TRUE(jana.ZobrazObrazek().isNull());
    EXPECT_TRUE(jana.SeznamPolozkaObrazek(5).isNull());
}

TEST_F(UserListTest, PridatShowsTheNewUserWindowAndReadsTheListAgain) {
    cDB_User_vypis seznam(db());
    // Plays the part of the person filling in the new user window. The test does not call Nacist()
    // itself, so the third entry can only come from Pridat reading the list after that window.
    okna.vytvor = [](cDB_User_vypis& s) { s.Vytvorit(QStringLiteral("Ondřej"), QString(), QString()); };
    seznam.Pridat();
    ASSERT_EQ(seznam.Count(), 3);
    EXPECT_EQ(seznam.Item(2)->GetVlastnost(21).toString(), QStringLiteral("Ondřej"));
}

} // namespace
