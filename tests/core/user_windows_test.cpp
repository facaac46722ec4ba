// The login, new-user, password prompt and password change windows, driven with clicks and keys.
#include "core/cdb_user_vypis.h"
#include "core/main_hlavni.h"
#include "core/windows/frm_prihlaseni.h"
#include "core/windows/frm_user_create.h"
#include "core/windows/frm_user_heslo.h"
#include "core/windows/frm_user_zmena_hesla.h"
#include "platform/text_file_1250.h"
#include "support/english_locale.h"
#include "support/typed_text.h"
#include "ui/controls/button_w.h"
#include "ui/list/prehled.h"
#include "windows_fixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace testsupport;
using platform::MsgAnswer;

// Adds nothing to the fixture but a suite name. A test starts from the fixture's two stored users,
// with Petr logged in and the clock at 12 December 2026, 10:00.
class UserWindowsTest : public WindowsFixture {};

// The password prompt takes the text and Enter.
void napisHeslo(const QString& heslo) {
    // Call this before the press that opens the prompt: that press blocks until the prompt closes,
    // so an action set up after it would come too late. The text is captured by value because the
    // action runs when this function has already returned.
    naOkne<frmUserHeslo>([heslo](frmUserHeslo& okno) {
        QTest::keyClicks(&okno.txtHeslo(), heslo);
        QTest::keyClick(&okno.txtHeslo(), Qt::Key_Return);
    });
}

TEST_F(UserWindowsTest, AnEmptyListShowsTheHintAndLoginDoesNothingUntilEsc) {
    // The fixture database comes with two users; without this the list would have rows and no hint
    // to show.
    fixture.db().execute(QStringLiteral("DELETE FROM user_set"));
    // Starts as false, so the test also fails when the window never opens and the action never
    // runs.
    bool videno = false;
    naOkne<frmPrihlaseni>([&](frmPrihlaseni& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Přihlášení"));
        EXPECT_EQ(okno.Prehled1().NicNenalezeno(),
                  QStringLiteral("Uživatele vytvoříte kliknutím na Přidat uživatele"));
        EXPECT_EQ(okno.palette().color(QPalette::Window), QColor(Qt::white));
        // With no row to choose, the click must neither log in nor close the window. Visibility is
        // read before Esc, which closes the window in either case.
        klik(okno.cmdPrihlasit());
        videno = okno.isVisible();
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_FALSE(prihlas());
    EXPECT_TRUE(videno);
    // SetUp logged Petr in, so ending with nobody shows that a cancelled login does not leave the
    // earlier user in place.
    EXPECT_EQ(Uzivatel().GetId(), C_User::kNikdo);
}

// Esc typed while the user list has the focus reaches the window and closes it; keys the list uses stay in
// it.
TEST_F(UserWindowsTest, EscThroughTheFocusedUserListClosesTheLogin) {
    bool zavreno = false;
    naOkne<frmPrihlaseni>([&](frmPrihlaseni& okno) {
        okno.Prehled1().setFocus();
        // The keys go to the widget that has the focus, not to the window, so Esc has to travel
        // from the list up to the window. Sent to the window directly, it would prove nothing
        // about the list.
        QWidget* fokus = okno.focusWidget();
        EXPECT_EQ(fokus, &okno.Prehled1());
        const int pred = okno.Prehled1().ListIndex();
        QTest::keyClick(fokus, Qt::Key_Down);
        EXPECT_NE(okno.Prehled1().ListIndex(), pred);
        EXPECT_TRUE(okno.isVisible());
        QTest::keyClick(fokus, Qt::Key_Escape);
        zavreno = !okno.isVisible();
        // Ends the modal window even when Esc did not, so that a failure is reported by the check
        // on zavreno instead of a login that never returns.
        if (!zavreno)
            okno.reject();
    });
    EXPECT_FALSE(prihlas());
    EXPECT_TRUE(zavreno);
    EXPECT_EQ(Uzivatel().GetId(), C_User::kNikdo);
}

TEST_F(UserWindowsTest, OBrienIsCreatedAsUserOneAndLogsInWith007Only) {
    // An English locale writes dates differently, so the check of the stored day below would
    // notice a date formatted by the system's locale.
    const AnglickeProstredi anglicky;
    fixture.db().execute(QStringLiteral("DELETE FROM user_set"));
    // The actions are nested as the windows are: the login's action prepares the one for the
    // new-user window, then clicks cmdPridat, which returns once that window has closed. The
    // checks after the click therefore see the finished list.
    naOkne<frmPrihlaseni>([this](frmPrihlaseni& okno) {
        naOkne<frmUserCreate>([this](frmUserCreate& nove) {
            EXPECT_EQ(nove.txtObr().text(), QStringLiteral("s86.gif"));
            QTest::keyClicks(&nove.Text1(), QStringLiteral("A"));
            // The answer is scripted before the click because the message box opens inside the
            // click and needs its answer there.
            zpravy.answer(MsgAnswer::Ok);
            klik(nove.cmdVytvorit());
            ASSERT_EQ(zpravy.shown().size(), 1u);
            EXPECT_EQ(zpravy.shown()[0].text, QStringLiteral("Uživatelské jméno je příliš krátké"));
            EXPECT_TRUE(nove.isVisible());
            // Replaces the refused "A" instead of typing behind it. The apostrophe would break an
            // SQL statement that had the name pasted into its text.
            nove.Text1().setText(QStringLiteral("O'Brien"));
            QTest::keyClick(&nove.Text1(), Qt::Key_Return);
            EXPECT_EQ(nove.focusWidget(), &nove.txtHeslo()) << "Enter moves on to the password";
            QTest::keyClicks(&nove.txtHeslo(), QStringLiteral("007"));
            QTest::keyClicks(&nove.txtHeslo2(), QStringLiteral("007"));
            klik(nove.cmdVytvorit());
        });
        klik(okno.cmdPridat());
        ASSERT_EQ(okno.uzivatele().Count(), 1);
        // The table was emptied first, so numbering starts again at 1 and does not continue after
        // the fixture's users.
        EXPECT_EQ(okno.uzivatele().Item(0)->GetId(), 1);
        EXPECT_EQ(okno.uzivatele().Item(0)->SeznamPolozka(1).toString(), QString())
            << "no last login for a user who never logged in";
        napisHeslo(QStringLiteral("007"));
        klik(okno.cmdPrihlasit());
    });
    ASSERT_TRUE(prihlas());
    EXPECT_EQ(Uzivatel().GetId(), 1);
    EXPECT_EQ(Uzivatel().GetVlastnost(21).toString(), QStringLiteral("O'Brien"));
    // Slot 23 holds the day of the last login; the fixture's clock stands at 12 December 2026,
    // which is stored with a two-digit year.
    EXPECT_EQ(radek(1, 23), QStringLiteral("12.12.26"))
        << "stored in Czech form whatever the system's locale";

    // A new login reads the stored password: "7" is wrong, "007" passes.
    naOkne<frmPrihlaseni>([this](frmPrihlaseni& okno) {
        EXPECT_EQ(okno.uzivatele().Item(0)->SeznamPolozka(1).toString(),
                  QStringLiteral("Poslední přihlášení dne: ") + radek(1, 23));
        // Compared as numbers, "7" and "007" would be equal, so the refusal shows that passwords
        // are compared as text.
        napisHeslo(QStringLiteral("7"));
        zpravy.answer(MsgAnswer::Ok);
        klik(okno.cmdPrihlasit());
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Nesprávné heslo"));
        EXPECT_TRUE(okno.isVisible());
        // A second prompt needs its own action, as the first was used up by the wrong password.
        // This time Enter on the list starts the login, the same road as the button.
        napisHeslo(QStringLiteral("007"));
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Return);
    });
    Uzivatel().Login(999);
    ASSERT_TRUE(prihlas());
    EXPECT_EQ(Uzivatel().GetId(), 1);
    // An answer left over would mean that an expected message box never appeared.
    EXPECT_TRUE(zpravy.allAnswersUsed());
}

// Both Enter keys, as the keyboard has them.
struct EnterKey {
    const char* nazev;
    Qt::Key klavesa;
    // Qt marks the keypad's Enter with KeypadModifier, so a handler that accepts Enter only
    // without modifiers would miss it.
    Qt::KeyboardModifiers modifikatory;
};
const EnterKey kEnterKeys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                               {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};

// The key pressed where the window's focus is, as Qt delivers it.
void stiskni(QWidget& okno, const EnterKey& enter) {
    QWidget* fokus = okno.focusWidget();
    // A failed ASSERT leaves just this helper, not the action or the test that called it; it is
    // here to keep a null widget from reaching keyClick.
    ASSERT_NE(fokus, nullptr);
    QTest::keyClick(fokus, enter.klavesa, enter.modifikatory);
}

// The first start from the keyboard alone: Enter opens "Přidat uživatele", Enter on "Vytvořit" creates the
// user, and the next Enter logs that user in, with "Přidat uživatele" no longer drawn pressed.
TEST_F(UserWindowsTest, EnterOnAnEmptyLoginAddsAUserAndTheNextEnterLogsThemIn) {
    // Both keys go through the whole first start, and the table is emptied again on each pass
    // because the pass before stored Eva.
    for (const EnterKey& enter : kEnterKeys) {
        SCOPED_TRACE(enter.nazev);
        fixture.db().execute(QStringLiteral("DELETE FROM user_set"));
        bool vytvoreno = false;
        naOkne<frmPrihlaseni>([&](frmPrihlaseni& okno) {
            // With nobody stored, the focus begins on the add button, which is why the first Enter
            // opens the new-user window.
            EXPECT_EQ(okno.focusWidget(), &okno.cmdPridat());
            naOkne<frmUserCreate>([&](frmUserCreate& nove) {
                QTest::keyClicks(&nove.Text1(), QStringLiteral("Eva"));
                // Typing leaves the focus in the name field, where Enter would move on to the
                // password instead of creating the user.
                nove.cmdVytvorit().setFocus(Qt::TabFocusReason);
                stiskni(nove, enter);
                vytvoreno = !nove.isVisible();
            });
            stiskni(okno, enter);
            ASSERT_EQ(okno.uzivatele().Count(), 1);
            // The focus has to move from the button to the list; left on the button, the next
            // Enter would open another new-user window instead of logging Eva in. She has no
            // password, so no prompt is prepared for that Enter.
            EXPECT_EQ(okno.focusWidget(), &okno.Prehled1());
            EXPECT_EQ(okno.Prehled1().ListIndex(), 0);
            EXPECT_NE(okno.cmdPridat().stav(), controls::ButtonW::Stisknuty);
            stiskni(okno, enter);
            if (okno.isVisible())
                okno.reject();
        });
        ASSERT_TRUE(prihlas());
        EXPECT_TRUE(vytvoreno);
        EXPECT_EQ(Uzivatel().GetVlastnost(21).toString(), QStringLiteral("Eva"));
    }
}

// Among stored users the one just created is chosen wherever the list puts them; Enter in an empty list
// does what its hint says, and a new-user window closed without a user leaves the focus where it was.
TEST_F(UserWindowsTest, TheUserJustCreatedIsChosenAndEnterInAnEmptyListAddsOne) {
    naOkne<frmPrihlaseni>([&](frmPrihlaseni& okno) {
        ASSERT_EQ(okno.uzivatele().Count(), 2);
        naOkne<frmUserCreate>([&](frmUserCreate& nove) {
            QTest::keyClicks(&nove.Text1(), QStringLiteral("Ema"));
            klik(nove.cmdVytvorit());
        });
        klik(okno.cmdPridat());
        ASSERT_EQ(okno.uzivatele().Count(), 3);
        EXPECT_EQ(okno.focusWidget(), &okno.Prehled1());
        // The row is looked up through the chosen index, not a fixed position, because the new
        // user may stand anywhere among the three.
        const C_User* vybrany = okno.uzivatele().Item(okno.Prehled1().ListIndex());
        ASSERT_NE(vybrany, nullptr);
        EXPECT_EQ(vybrany->GetVlastnost(21).toString(), QStringLiteral("Ema"));
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Enter, Qt::KeypadModifier);
        if (okno.isVisible())
            okno.reject();
    });
    ASSERT_TRUE(prihlas());
    EXPECT_EQ(Uzivatel().GetVlastnost(21).toString(), QStringLiteral("Ema"));

    for (const EnterKey& enter : kEnterKeys) {
        SCOPED_TRACE(enter.nazev);
        fixture.db().execute(QStringLiteral("DELETE FROM user_set"));
        bool otevreno = false;
        naOkne<frmPrihlaseni>([&](frmPrihlaseni& okno) {
            // An empty login starts with the focus on the add button, so the list is given the
            // focus on purpose here: Enter must open the new-user window from there too.
            okno.Prehled1().setFocus(Qt::TabFocusReason);
            naOkne<frmUserCreate>([&](frmUserCreate& nove) {
                otevreno = true;
                // Closes the window without storing anybody, so the list is still empty when the
                // focus is checked.
                QTest::keyClick(&nove, Qt::Key_Escape);
            });
            stiskni(okno, enter);
            EXPECT_EQ(okno.focusWidget(), &okno.Prehled1());
            okno.reject();
        });
        EXPECT_FALSE(prihlas());
        EXPECT_TRUE(otevreno);
    }
}

TEST_F(UserWindowsTest, TheOnlyAutomaticUserWithoutAPasswordIsLoggedInWithoutAWindow) {
    // Leaves Petr as the one stored user, so there is no choice that would call for a window.
    fixture.db().execute(QStringLiteral("DELETE FROM user_set WHERE user = ?"),
                         {testsupport::fixture::kJana});
    Uzivatel().SetVlastnost(27, 0, true, true); // Petr, who has no password
    // The meta object is that of QDialog, the base class of Qt's dialogs, so the check is not tied
    // to the login window alone. No action is prepared to drive a window in this test.
    testsupport::zadneOkno(QDialog::staticMetaObject);
    EXPECT_TRUE(prihlas());
    EXPECT_EQ(Uzivatel().GetId(), testsupport::fixture::kPetr);
}

// Characters as the user sees them: one emoji, a flag or a letter with a combining accent is one character,
// though it takes two or four UTF-16 units.
TEST_F(UserWindowsTest, TheShortestUserNameHasTwoCharacters) {
    // A count of UTF-16 units would go wrong here: one emoji has 2 units and the flag 4, yet both
    // are one character and must be refused. The last name has 3 units, the letter, its accent and
    // "d", but 2 characters, so it passes.
    const struct {
        const char* jmeno;
        bool vytvoren;
    } pripady[] = {
        {"E", false},
        {"Ed", true},
        {"\U0001F600", false},           // an emoji
        {"\U0001F1E8\U0001F1FF", false}, // a flag: two regional letters
        {"\U0001F44D\U0001F3FD", false}, // an emoji with its skin tone
        {"e\u0301", false},              // "é" as a letter and a combining accent
        {"\U0001F600\U0001F600", true},
        {"e\u0301d", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        // Messages pile up over the loop, so the check compares the growth: "E" must add one
        // message and "Ed" none.
        const auto pred = static_cast<int>(zpravy.shown().size());
        bool otevreno = false;
        naOkne<frmUserCreate>([&](frmUserCreate& nove) {
            otevreno = nove.isVisible();
            // QTest::keyClicks sends one QChar at a time, which would tear an emoji into its two
            // surrogates, so these names are typed through napisText.
            napisText(&nove.Text1(), QString::fromUtf8(p.jmeno));
            EXPECT_EQ(nove.Text1().text(), QString::fromUtf8(p.jmeno)) << "typed whole";
            // An answer is scripted just for the names that must be refused, as an accepted name
            // shows no box to use it.
            if (!p.vytvoren)
                zpravy.answer(MsgAnswer::Ok);
            klik(nove.cmdVytvorit());
            EXPECT_EQ(nove.isVisible(), !p.vytvoren);
            if (nove.isVisible())
                QTest::keyClick(&nove, Qt::Key_Escape);
        });
        cDB_User_vypis seznam;
        // Opens the new-user window and returns when it has closed, so the action prepared above
        // has run by the next line.
        seznam.Pridat();
        ASSERT_TRUE(otevreno);
        EXPECT_EQ(static_cast<int>(zpravy.shown().size()) - pred, p.vytvoren ? 0 : 1);
        if (!p.vytvoren) {
            EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Uživatelské jméno je příliš krátké"));
        }
        // Names accepted on earlier passes stay stored, so the count is by this exact name in slot
        // 21 and not by the number of users.
        EXPECT_EQ(
            fixture.db()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM user_set WHERE promena = '21' AND hodnota = ?"),
                        {QString::fromUtf8(p.jmeno)})
                .toInt(),
            p.vytvoren ? 1 : 0);
    }
}

TEST_F(UserWindowsTest, DifferentPasswordsKeepTheNewUserWindowOpen) {
    cDB_User_vypis seznam;
    naOkne<frmUserCreate>([this](frmUserCreate& nove) {
        nove.Text1().setText(QStringLiteral("Ema"));
        nove.txtHeslo().setText(QStringLiteral("abc"));
        // Differs from the first password in case alone, so the two fields must be compared with
        // case.
        nove.txtHeslo2().setText(QStringLiteral("ABC"));
        zpravy.answer(MsgAnswer::Ok);
        klik(nove.cmdVytvorit());
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Hesla se neshodují"));
        EXPECT_TRUE(nove.isVisible());
        QTest::keyClick(&nove, Qt::Key_Escape);
    });
    seznam.Pridat();
    // The two users of the fixture and no third: closing with Esc after the refusal stored
    // nothing.
    EXPECT_EQ(seznam.Count(), 2);
}

TEST_F(UserWindowsTest, ThePasswordChangeChecksTheOldOneAndTheNewOneTwice) {
    // The change needs a user with an old password to check, and Petr has none.
    Uzivatel().Login(testsupport::fixture::kJana); // password "heslo"
    naOkne<frmUserZmenaHesla>([this](frmUserZmenaHesla& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Změna hesla"));
        // Two answers for the two refusals below, the wrong old password and the new ones that
        // differ. The third click succeeds and shows no box.
        zpravy.answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
        okno.txtPuvodni().setText(QStringLiteral("Heslo"));
        klik(okno.cmdOk());
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Neshoduje se původní heslo"));
        okno.txtPuvodni().setText(QStringLiteral("heslo"));
        okno.txtNov().setText(QStringLiteral("nove'"));
        okno.txtNov2().setText(QStringLiteral("nove"));
        klik(okno.cmdOk());
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Nové heslo není správně napsané dvakrát"));
        EXPECT_TRUE(okno.isVisible());
        okno.txtNov2().setText(QStringLiteral("nove'"));
        klik(okno.cmdOk());
    });
    Uzivatel().ZmenaHesla();
    // Slot 20 holds the password; the apostrophe must arrive there unchanged, neither doubled nor
    // lost.
    EXPECT_EQ(radek(testsupport::fixture::kJana, 20), QStringLiteral("nove'"));

    // The old password is right this time, so it is Storno and not a failed check that keeps the
    // stored password.
    naOkne<frmUserZmenaHesla>([](frmUserZmenaHesla& okno) {
        okno.txtPuvodni().setText(QStringLiteral("nove'"));
        klik(okno.cmdStorno());
    });
    Uzivatel().ZmenaHesla();
    EXPECT_EQ(radek(testsupport::fixture::kJana, 20), QStringLiteral("nove'"));
}

// Started with "debug", the program writes its trace to a plain file beside the encrypted database: a
// password's slot shows there, never the password, on every road that carries one (a new user, the list's
// logins of every user, the prompt, a change, a setting stored directly).
TEST_F(UserWindowsTest, TheTraceNamesThePasswordSlotAndNeverThePassword) {
    // Switches the trace on for a scope. The flag is static and outlives the test, so the
    // destructor has to clear it even when a failed ASSERT returns early; otherwise later tests in
    // the same process would write a trace too.
    struct Stopa {
        Stopa() { Main_hlavni::ZapisovatLog = true; }
        ~Stopa() { Main_hlavni::ZapisovatLog = false; }
    };
    // Declared outside the traced block because the stored password is checked after the trace is
    // switched off.
    int16_t ema = C_User::kNikdo;
    {
        const Stopa stopa;
        cDB_User_vypis seznam;
        naOkne<frmUserCreate>([](frmUserCreate& nove) {
            QTest::keyClicks(&nove.Text1(), QStringLiteral("Ema"));
            QTest::keyClicks(&nove.txtHeslo(), QStringLiteral("tajne99"));
            QTest::keyClicks(&nove.txtHeslo2(), QStringLiteral("tajne99"));
            klik(nove.cmdVytvorit());
        });
        seznam.Pridat();
        ASSERT_EQ(seznam.Count(), 3);
        // Takes the new user to be the last of three, behind the fixture's two.
        ema = seznam.Item(2)->GetId();
        Uzivatel().Login(ema);
        napisHeslo(QStringLiteral("tajne99"));
        EXPECT_TRUE(Uzivatel().KontrolaHesla());
        naOkne<frmUserZmenaHesla>([](frmUserZmenaHesla& okno) {
            QTest::keyClicks(&okno.txtPuvodni(), QStringLiteral("tajne99"));
            QTest::keyClicks(&okno.txtNov(), QStringLiteral("nove77"));
            QTest::keyClicks(&okno.txtNov2(), QStringLiteral("nove77"));
            klik(okno.cmdOk());
        });
        Uzivatel().ZmenaHesla();
        // Stores a password without any window, the one road here that bypasses the change dialog
        // and its checks.
        ASSERT_TRUE(Uzivatel().SetVlastnost(20, 2, QStringLiteral("primo55"), true));
        // Reads the password stored just above back from the database, so the trace also gets the
        // line of a login that loads slot 20.
        Uzivatel().Login(ema);
    }
    // The real text is in the database, so the stars belong to the trace and not to the stored
    // value.
    EXPECT_EQ(radek(ema, 20), QStringLiteral("primo55"));
    const QString stopa = platform::readText1250(Main_hlavni::CestaLogu()).text;
    // An empty trace would pass the checks of absence below, so a line known to be written is
    // required first.
    EXPECT_TRUE(stopa.contains(QStringLiteral("db_user_vypis : Vytvorit : Ema\n"))) << "the trace was on";
    for (const char* heslo : {"tajne99", "nove77", "primo55"})
        EXPECT_FALSE(stopa.contains(QLatin1String(heslo))) << heslo;
    // A lower bound, because the list's logins write this line too and their number depends on how
    // many users are read and how often. The writes counted below are exact: one from the change,
    // one from the direct setting.
    EXPECT_GE(stopa.count(QStringLiteral("user : SetVlastnost : 20 - ***\n")), 4)
        << "the list's logins, the change, the setting and the login";
    EXPECT_EQ(stopa.count(QStringLiteral("user : SavePartStr : 20 - ***\n")), 2)
        << "the change and the setting";
    EXPECT_TRUE(stopa.contains(QStringLiteral("user : SetVlastnost : 21 - Ema\n")))
        << "other slots keep their value";
}

} // namespace
