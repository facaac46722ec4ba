// The settings window: filling from the user, the page menu by mouse and keyboard, Esc writing nothing, and
// what Ok writes (settings 17 and 24 only when changed, an unknown voice or grade stored as 2, the skin name
// matched without letter case), the update page with a service that reports no changed words, and saves that
// fail under each fault, at the first setting or at the last: Ok shows the stored values again and says
// so, the user's values in memory are the stored ones, a picture keeps its chooser.
#include "core/aktualizace_slovniku.h"
#include "core/windows/frm_file_system_vyber.h"
#include "core/windows/frm_nastaveni.h"
#include "core/windows/frm_user_heslo.h"
#include "core/windows/frm_user_zmena_hesla.h"
#include "support/save_fault.h"
#include "ui/controls/button_w.h"
#include "ui/controls/option_setting.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "windows_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace testsupport;
using platform::MsgAnswer;
using testsupport::fixture::kPetr;

// Each test first puts settings into the database and then drives the window through vOkne,
// because the window reads them while it opens. Rows are checked after vOkne returns where the
// closing itself must not change them.
class SettingsWindowTest : public WindowsFixture {
protected:
    // A row written again gets a new rowid.
    int64_t rowid(int slot) {
        return fixture.db()
            .scalar(QStringLiteral("SELECT rowid FROM user_set WHERE user = ? AND promena = ?"),
                    {kPetr, QString::number(slot)})
            .toInt64();
    }
    // Opens the window for Petr, runs the action in it, and returns after the window closed.
    void vOkne(std::function<void(frmNastaveni&)> akce) {
        // The action is registered before the window is opened, since Nastaveni() does not return
        // until the window has closed. The action therefore has to close it itself, by Esc or by
        // an Ok that succeeds. The window belongs to whoever is logged in, so a test that calls
        // Login first gets that user's settings.
        naOkne<frmNastaveni>(std::move(akce));
        Uzivatel().Nastaveni();
    }
};

TEST_F(SettingsWindowTest, FillsTheControlsFromTheUser) {
    nastav(18, QStringLiteral("1"));
    // The values 9 and 5 match no option. The window must still open with them: the three spelling
    // options stay unchecked, and optZnamkovaniA is the grading option that ends up checked.
    nastav(35, QStringLiteral("9"));
    nastav(19, QStringLiteral("5"));
    nastav(24, QStringLiteral("MODRY"));
    vOkne([](frmNastaveni& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nastavení programu"));
        EXPECT_EQ(okno.zobrazenaStranka(), 0);
        EXPECT_TRUE(okno.optBr().isChecked()); // Petr's setting 0 is False
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(okno.optSpelling(i).isChecked());
        EXPECT_EQ(okno.lblPrumerZ().text(), QStringLiteral("3"));
        EXPECT_EQ(okno.lblHranicniZnalost().text(), QStringLiteral("1%"));
        EXPECT_TRUE(okno.optZnamkovaniA().isChecked());
        EXPECT_EQ(okno.lblUser().text(), QStringLiteral("Přihlášený uživatel: Petr (ID: 1)"));
        EXPECT_FALSE(okno.chcAutomatickePrihlaseni().isEnabled()); // two users
        // The list shows the name as the folder spells it, not the capitals that were stored.
        EXPECT_EQ(okno.cmbVzhled().currentText(), QStringLiteral("modry"));
        EXPECT_EQ(okno.lblverze().text(), QStringLiteral("0.9.42"));
        EXPECT_EQ(okno.picShow(6), nullptr);
        EXPECT_EQ(okno.lblAktualizace_min().text(), QStringLiteral("Poslední aktualizace dosud neproběhla"));
        // The label has to follow the bar at once, before anything is saved: it goes from the
        // stored 1% to 42%.
        okno.vHranicniZnalost().setValue(42);
        EXPECT_EQ(okno.lblHranicniZnalost().text(), QStringLiteral("42%"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
}

TEST_F(SettingsWindowTest, ThePageMenuShowsThePageOfTheChosenEntry) {
    vOkne([](frmNastaveni& okno) {
        controls::OptionSetting& menu = okno.OptionSetting1();
        menu.show();
        // The menu is divided into eight rows of equal height, and a click is aimed 4 pixels below
        // the top edge of its row. With a height of 160 a row is 20 high, and row 2 is clicked at
        // y = 44.
        const int vyskaRadku = menu.height() / 8;
        // The row is not the page number: rows 0 to 4 show the page of the same number, but row 5
        // shows page 7. Row 0 comes last because the window opens on page 0, where clicking it
        // first would prove nothing.
        const struct {
            int radek;
            int stranka;
        } pripady[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 7}, {0, 0}};
        for (const auto& p : pripady) {
            const QPoint bod(menu.width() / 2, p.radek * vyskaRadku + 4);
            QTest::mouseMove(&menu, bod);
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, bod);
            EXPECT_EQ(okno.zobrazenaStranka(), p.stranka) << "row " << p.radek;
        }
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
}

// Tab pressed in the active window until the page menu has the focus; false when it never gets it.
bool tabemNaMenu(frmNastaveni& okno) {
    // Without an active window focusWidget() may be null, and the key clicks below would have no
    // widget to go to.
    okno.activateWindow();
    if (!QTest::qWaitForWindowActive(&okno))
        return false;
    // The focus is read again for every press, because each Tab moves it. The limit of 40 ends the
    // loop when the tab order goes round without touching the menu, and the comparison after the
    // loop also covers the last press.
    for (int i = 0; i < 40 && QApplication::focusWidget() != &okno.OptionSetting1(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == &okno.OptionSetting1();
}

TEST_F(SettingsWindowTest, TabReachesThePageMenuWhoseArrowsShowThePages) {
    vOkne([](frmNastaveni& okno) {
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        controls::OptionSetting& menu = okno.OptionSetting1();
        // This has to be checked before tabemNaMenu, which moves the focus away from the button.
        EXPECT_EQ(QApplication::focusWidget(), &okno.cmdOk()) << "the first key still belongs to \"Ok\"";
        if (!tabemNaMenu(okno)) {
            ADD_FAILURE() << "Tab never reaches the page menu";
            // Leaving early still has to close the window, otherwise the call that opened it would
            // keep waiting.
            QTest::keyClick(&okno, Qt::Key_Escape);
            return;
        }
        // The steps build on each other, each starting from the page the one before it left: from
        // 0 Down gives 1, Down 2, Up 1, End jumps to 7 and Home back to 0.
        const struct {
            Qt::Key klavesa;
            int stranka;
        } kroky[] = {
            {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_End, 7}, {Qt::Key_Home, 0}};
        for (const auto& k : kroky) {
            QTest::keyClick(&menu, k.klavesa);
            EXPECT_EQ(okno.zobrazenaStranka(), k.stranka) << "key " << k.klavesa;
        }
        // Esc is sent to the focused menu and not to the window, so the window must also close on
        // a key that the menu receives first.
        QTest::keyClick(&menu, Qt::Key_Escape);
    });
}

// Keys after Tab, and keys after a click: the page they choose is the only one framed in the menu.
TEST_F(SettingsWindowTest, ThePageMenuFramesOnlyThePageTheKeysChose) {
    vOkne([](frmNastaveni& okno) {
        controls::OptionSetting& menu = okno.OptionSetting1();
        const bool dosazeno = tabemNaMenu(okno);
        EXPECT_TRUE(dosazeno) << "Tab reaches the page menu";
        if (dosazeno) {
            QTest::keyClick(&menu, Qt::Key_Down);
            EXPECT_EQ(okno.zobrazenaStranka(), 1);
            // The value -1 means that no row is marked besides the one of the chosen page.
            EXPECT_EQ(menu.aktivni(), -1) << "after Tab";
        }
        // A point in row 2, found with the same arithmetic as in the mouse test above.
        const QPoint uzivatele(menu.width() / 2, 2 * (menu.height() / 8) + 4);
        QTest::mouseMove(&menu, uzivatele);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, uzivatele);
        ASSERT_EQ(okno.zobrazenaStranka(), 2);
        // The pointer still rests on row 2 while the key moves the page to 3. If the row under the
        // pointer stayed marked, the menu would frame two rows at once.
        QTest::keyClick(&menu, Qt::Key_Down);
        EXPECT_EQ(okno.zobrazenaStranka(), 3);
        EXPECT_EQ(menu.aktivni(), -1) << "after a click";
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
}

TEST_F(SettingsWindowTest, EscAfterChangingBoxesOptionsBarsAndTheSkinListWritesNothing) {
    const QString predtim = radky();
    // The skin is compared by its address: the same pointer afterwards means that the skin in use
    // was not replaced.
    const C_Skiny* skin = Skiny();
    vOkne([](frmNastaveni& okno) {
        // Toggling makes each box differ from its stored state whatever that state is, so a write
        // on Esc would be visible in the rows.
        for (QCheckBox* c :
             {&okno.chcZvukZadny(), &okno.chcFiltrovatSprostaSlova(), &okno.chcZobrazitNahledZkouseni(),
              &okno.chcZobrazitVyberZkouseni(), &okno.chcZobrazitCas()})
            c->toggle();
        okno.optAM().setChecked(true);
        okno.optSpelling(0).setChecked(true);
        okno.optZnamkovani1().setChecked(true);
        okno.PocitatZnalostZ().setValue(50);
        okno.vHranicniZnalost().setValue(10);
        okno.cmbVzhled().setCurrentText(QStringLiteral("modry"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_EQ(radky(), predtim);
    EXPECT_EQ(Skiny(), skin);
}

TEST_F(SettingsWindowTest, OkWritesTheSettingsAndOnlyChanged17And24) {
    // Neither 5 nor 9 belongs to an option, and the action below leaves those options alone.
    // Pressing Ok is enough to turn both rows into 2.
    nastav(19, QStringLiteral("5"));
    nastav(35, QStringLiteral("9"));
    // Capitals again: the selected folder is zakladni, and the difference in letter case alone
    // must not count as a change of setting 24.
    nastav(24, QStringLiteral("ZAKLADNI"));
    const C_Skiny* skin = Skiny();
    // The row ids are taken after nastav has prepared the rows. Comparing them later shows a
    // rewrite even when the value written is the same, which comparing the values could not.
    const int64_t radek17 = rowid(17);
    const int64_t radek24 = rowid(24);
    vOkne([](frmNastaveni& okno) {
        okno.chcZvukZadny().setChecked(true);
        okno.optAM().setChecked(true);
        okno.vHranicniZnalost().setValue(80);
        klik(okno.cmdOk());
    });
    EXPECT_EQ(radek(kPetr, 19), QStringLiteral("2"));
    EXPECT_EQ(radek(kPetr, 35), QStringLiteral("2"));
    EXPECT_EQ(radek(kPetr, 25), QStringLiteral("True"));
    // Setting 0 holds the voice as a truth value: False checks optBr when the window is filled,
    // and choosing optAM stores True.
    EXPECT_EQ(radek(kPetr, 0), QStringLiteral("True"));
    EXPECT_EQ(radek(kPetr, 18), QStringLiteral("80"));
    // With two users the automatic login box is disabled, and Ok stores it as False.
    EXPECT_EQ(radek(kPetr, 27), QStringLiteral("False"));
    EXPECT_EQ(rowid(17), radek17);
    EXPECT_EQ(rowid(24), radek24);
    EXPECT_EQ(Skiny(), skin) << "an unchanged skin is not loaded again";

    // The second opening changes exactly the two settings that were left alone before, so now both
    // rows must carry the new values and the skin must be a different object.
    vOkne([](frmNastaveni& okno) {
        okno.PocitatZnalostZ().setValue(7);
        okno.cmbVzhled().setCurrentText(QStringLiteral("modry"));
        klik(okno.cmdOk());
    });
    EXPECT_EQ(radek(kPetr, 17), QStringLiteral("7"));
    EXPECT_EQ(radek(kPetr, 24), QStringLiteral("modry"));
    EXPECT_NE(Skiny(), skin);
}

// A stored skin without a folder is replaced by the first entry of the list. With no folder at all
// the list is empty and there is nothing to choose, so Ok must keep the stored name and not
// overwrite it with an empty one.
TEST_F(SettingsWindowTest, SkinFoldersDecideWhatOkStoresAsSetting24) {
    nastav(24, QStringLiteral("chybi"));
    vOkne([](frmNastaveni& okno) { klik(okno.cmdOk()); });
    EXPECT_EQ(radek(kPetr, 24), QStringLiteral("modry")) << "a missing skin selects the first folder";

    // These two folders are the whole list, as the count of 0 below confirms.
    QDir(fixture.folder() + QStringLiteral("/Skiny/modry")).removeRecursively();
    QDir(fixture.folder() + QStringLiteral("/Skiny/zakladni")).removeRecursively();
    nastav(24, QStringLiteral("chybi"));
    vOkne([](frmNastaveni& okno) {
        EXPECT_EQ(okno.cmbVzhled().count(), 0);
        klik(okno.cmdOk());
    });
    EXPECT_EQ(radek(kPetr, 24), QStringLiteral("chybi"));
}

TEST_F(SettingsWindowTest, TheUserPageChangesThePasswordAtOnce) {
    vOkne([](frmNastaveni& okno) {
        // The handler for the dialog is registered before the button is clicked, because the click
        // returns only after the dialog has closed. The other tests that open a dialog keep the
        // same order.
        naOkne<frmUserZmenaHesla>([](frmUserZmenaHesla& zmena) {
            // The leading zeros show that the password is handled as text; taken as a number it
            // would come back as 7.
            zmena.txtNov().setText(QStringLiteral("007"));
            zmena.txtNov2().setText(QStringLiteral("007"));
            QTest::mouseClick(&zmena.cmdOk(), Qt::LeftButton);
        });
        klik(okno.cmdZmenit());
        // The settings window is left by Esc, yet the new password has to stay: the dialog stores
        // it by itself and does not wait for Ok here.
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_EQ(radek(kPetr, 20), QStringLiteral("007"));
}

TEST_F(SettingsWindowTest, TheUserPageChangesThePictureThroughTheChooser) {
    // The chooser needs a picture to offer, and a copy of an image that the skins already have is
    // enough.
    QFile::copy(fixture.folder() + QStringLiteral("/Skiny/err.gif"),
                fixture.folder() + QStringLiteral("/user_pic/kocka.gif"));
    vOkne([](frmNastaveni& okno) {
        // The first chooser is cancelled and the second confirmed, which also shows that the
        // button still works after a cancelled choice.
        naOkne<FrmFileSystemVyber>(
            [](FrmFileSystemVyber& vyber) { QTest::keyClick(&vyber, Qt::Key_Escape); });
        klik(okno.cmdObrazek());
        naOkne<FrmFileSystemVyber>([](FrmFileSystemVyber& vyber) {
            EXPECT_EQ(vyber.aktualniSoubor(), QStringLiteral("kocka.gif"));
            QTest::mouseClick(&vyber.cmdOk(), Qt::LeftButton);
        });
        klik(okno.cmdObrazek());
        // As with the password, the picture is stored when the chooser is confirmed, so Esc in the
        // settings window does not take it back.
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_EQ(radek(kPetr, 22), QStringLiteral("kocka.gif"));
}

// The user leaves the button for the dialog it opened; once the dialog closes the button shows the face of
// where the pointer is now. Pressing Esc on the dialog, the pointer either on it or back on the button.
TEST_F(SettingsWindowTest, TheUserPageButtonsFollowThePointerOnceTheirDialogClosed) {
    QFile::copy(fixture.folder() + QStringLiteral("/Skiny/err.gif"),
                fixture.folder() + QStringLiteral("/user_pic/kocka.gif"));
    // The first round leaves the pointer on the dialog and expects the normal face, the second
    // puts it back on the button and expects the active one. Each round opens a new settings
    // window.
    for (const bool zpet : {false, true}) {
        vOkne([zpet](frmNastaveni& okno) {
            controls::OptionSetting& menu = okno.OptionSetting1();
            // The buttons are on page 2, which has to be shown before the pointer can be over
            // them.
            const QPoint uzivatele(menu.width() / 2, 2 * (menu.height() / 8) + 4);
            QTest::mouseMove(&menu, uzivatele);
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, uzivatele);
            ASSERT_EQ(okno.zobrazenaStranka(), 2);
            for (const bool heslo : {true, false}) {
                controls::ButtonW* tlacitko = heslo ? &okno.cmdZmenit() : &okno.cmdObrazek();
                const QPoint naTlacitku = tlacitko->mapToGlobal(tlacitko->rect().center());
                // The button must be in its active state before the dialog opens. Otherwise the
                // normal state expected afterwards could simply be the one it had from the start.
                QCursor::setPos(naTlacitku);
                QTest::mouseMove(tlacitko);
                ASSERT_EQ(tlacitko->stav(), controls::ButtonW::Aktivni);
                // The handler takes a plain QDialog so that it serves both dialogs. It refers to
                // variables of this pass of the loop, which is fine because it runs inside the
                // click below. The pointer is placed first and the key sent second, so the button
                // finds the pointer in its final place when the dialog closes.
                const auto zavri = [&](QDialog& dialog) {
                    QCursor::setPos(zpet ? naTlacitku : dialog.mapToGlobal(QPoint(1, 1)));
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                };
                if (heslo)
                    naOkne<frmUserZmenaHesla>(zavri);
                else
                    naOkne<FrmFileSystemVyber>(zavri);
                klik(*tlacitko);
                EXPECT_EQ(tlacitko->stav(), zpet ? controls::ButtonW::Aktivni : controls::ButtonW::Normalni)
                    << tlacitko->caption().toStdString() << (zpet ? ", back on it" : ", on the dialog");
            }
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
    }
}

// A service that can be reached but has no changed words. The update must then stop after asking
// for the number, so a call for the words themselves is reported as a failure.
class BezZmen final : public AktualizaceSlovniku {
public:
    bool JeSluzbaDostupna() override { return true; }
    // Counted so that the test can tell that the version was checked exactly once.
    void ZkontrolujVerzi() override { ++verzi; }
    std::optional<int32_t> PocetAktualizaci(int16_t od) override {
        EXPECT_EQ(od, 0);
        return 0;
    }
    bool AktualizujSlovicka(int16_t, const Vystupy&) override {
        ADD_FAILURE() << "nothing to update";
        return false;
    }
    int verzi = 0;
};

TEST_F(SettingsWindowTest, TheUpdateReportsAnUnreachableServiceOrNothingToUpdate) {
    BezZmen sluzba;
    vOkne([this, &sluzba](frmNastaveni& okno) {
        // Two answers are prepared because each of the two clicks ends with one message.
        zpravy.answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
        klik(okno.cmdAktualizace());
        EXPECT_EQ(zpravy.shown().back().text,
                  QStringLiteral(
                      "Program se nemůže připojit na internet, zkontrolujte prosím nastavení internetu a "
                      "brány firewall"));
        // The first click ran with the service that was already in place. The setter returns the
        // previous service, which is put back right after the click because this one is a local
        // variable of the test.
        AktualizaceSlovniku* predtim = nastavAktualizaciSlovniku(&sluzba);
        klik(okno.cmdAktualizace());
        nastavAktualizaciSlovniku(predtim);
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Program je aktuální"));
        EXPECT_EQ(sluzba.verzi, 1);
        // During an update the window is disabled and the button hidden, so both must be undone
        // also when there was nothing to do.
        EXPECT_TRUE(okno.isEnabled());
        EXPECT_FALSE(okno.cmdAktualizace().isHidden());
        EXPECT_TRUE(okno.lblPrubeh().isHidden());
        EXPECT_EQ(okno.lblAktualizace_min().text(), QStringLiteral("Aktualizace byla právě dokončena"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
}

// Two changed words; while the update runs it looks at the window through the given check.
class DveSlovicka final : public AktualizaceSlovniku {
public:
    bool JeSluzbaDostupna() override { return true; }
    void ZkontrolujVerzi() override {}
    std::optional<int32_t> PocetAktualizaci(int16_t) override {
        // The first run leaves this callback unset, and calling an empty std::function would
        // throw.
        if (predem)
            predem();
        return 2;
    }
    bool AktualizujSlovicka(int16_t od, const Vystupy& vystupy) override {
        EXPECT_EQ(od, 0);
        // The reports come in the order text, count, word, count. The count reaches 2 while only
        // one word is passed on, so the list has one word to show for the whole page.
        vystupy.prubeh(QStringLiteral("Probíhá aktualizace slovíček"));
        vystupy.pocet(QStringLiteral("1"));
        vystupy.slovicko(QStringLiteral("2"), QStringLiteral("cat"), 1, 1);
        vystupy.pocet(QStringLiteral("2"));
        // Called without a check, so a test that uses this service has to set behem before it
        // starts an update.
        behem();
        return true;
    }
    std::function<void()> behem;
    std::function<void()> predem;
};

TEST_F(SettingsWindowTest, AnUpdateShowsItsProgressAndOneWordOfEachPage) {
    DveSlovicka sluzba;
    AktualizaceSlovniku* predtim = nastavAktualizaciSlovniku(&sluzba);
    vOkne([this, &sluzba](frmNastaveni& okno) {
        // The callbacks refer to the window and may run only while it is open. They do so inside
        // the clicks below, and the service is replaced once vOkne has returned.
        sluzba.behem = [&okno] {
            EXPECT_FALSE(okno.isEnabled());
            EXPECT_TRUE(okno.cmdAktualizace().isHidden());
            EXPECT_EQ(okno.lblPrubeh().text(), QStringLiteral("Probíhá aktualizace slovíček"));
            ASSERT_EQ(okno.Prehled1().ListIndex(), 0);
            EXPECT_EQ(okno.Prehled1().GetAktualId(), QString::number(testsupport::fixture::kCat));
        };
        zpravy.answer(MsgAnswer::Ok);
        klik(okno.cmdAktualizace());
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Aktualizace dokončena"));
        EXPECT_TRUE(okno.isEnabled());
        EXPECT_TRUE(okno.Prehled1().isHidden());
        // The next run shows no word of this one before its own first page arrives.
        sluzba.predem = [&okno] {
            // The list is already visible when the number of words is asked for, and it has been
            // emptied: index 0 is current, but no id belongs to it. An id here would be the word
            // left from the run before.
            EXPECT_FALSE(okno.Prehled1().isHidden());
            EXPECT_EQ(okno.Prehled1().ListIndex(), 0) << "the first word of the first page will be current";
            EXPECT_EQ(okno.Prehled1().GetAktualId(), QString());
        };
        zpravy.answer(MsgAnswer::Ok);
        klik(okno.cmdAktualizace());
        // The second run ends on the same word, which shows that the emptied list was filled
        // again.
        EXPECT_EQ(okno.Prehled1().GetAktualId(), QString::number(testsupport::fixture::kCat));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    nastavAktualizaciSlovniku(predtim);
}

TEST_F(SettingsWindowTest, ARefusedOrUncheckedDeletionKeepsTheUser) {
    Uzivatel().Login(testsupport::fixture::kJana); // password "heslo"
    vOkne([this](frmNastaveni& okno) {
        // Answering No ends the deletion at the question, so no password window is expected for
        // this click.
        zpravy.answer(MsgAnswer::No);
        klik(okno.cmdOdstranit());
        EXPECT_EQ(zpravy.shown().back().text,
                  QStringLiteral("Opravdu chcete odstranit uživatele včetně všech jeho statistik?"));
        EXPECT_EQ(zpravy.shown().back().icon, platform::MsgIcon::Warning);
        naOkne<frmUserHeslo>([](frmUserHeslo& heslo) { QTest::keyClick(&heslo, Qt::Key_Escape); });
        // The second click goes further: Yes answers the question, Esc leaves the password window,
        // and Ok confirms the message about the wrong password that follows.
        zpravy.answer(MsgAnswer::Yes).answer(MsgAnswer::Ok);
        klik(okno.cmdOdstranit());
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Nesprávné heslo"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    // Setting 21 holds the name, so finding it shows that the user is still there.
    EXPECT_EQ(radek(testsupport::fixture::kJana, 21), QStringLiteral("Jana"));
}

// The fault comes while the window is open; a lock is held with BEGIN EXCLUSIVE, so the window may not
// read the database to show what is stored.
class SettingsFaults : public SettingsWindowTest, public ::testing::WithParamInterface<PoruchaPripad> {
protected:
    // Petr's rows (a full disk adds rows of filler users).
    QString radkyPetra() {
        // Joins the settings into one text such as 0=False|17=3, so a single comparison covers
        // them all. The names are stored as text and are sorted as numbers, because as text 18
        // would come before 2. Row ids are left out, so a row rewritten with the same value
        // compares equal.
        return fixture.db()
            .scalar(
                QStringLiteral("SELECT group_concat(promena || '=' || hodnota, '|') FROM (SELECT promena, "
                               "hodnota FROM user_set WHERE user = ? ORDER BY CAST(promena AS INTEGER))"),
                {kPetr})
            .toString();
    }
    // Created in the middle of a test, once the window is open. As a member it also ends with the
    // test when an assertion leaves the body early, and it is destroyed before the members of the
    // base classes.
    std::optional<VyvolanaPorucha> porucha;
};

TEST_P(SettingsFaults, AFailedOkShowsTheStoredValuesAgainSaysSoAndKeepsTheWindowOpen) {
    const QString predtim = radkyPetra();
    zpravy.answer(MsgAnswer::Ok);
    vOkne([&](frmNastaveni& okno) {
        // The shown values are remembered before the fault begins. They are the ones that the
        // window has to return to.
        const bool zvuk = okno.chcZvukZadny().isChecked();
        const bool americka = okno.optAM().isChecked();
        const int hranicni = okno.vHranicniZnalost().value();
        const int pocitatZ = okno.PocitatZnalostZ().value();
        const QString vzhled = okno.cmbVzhled().currentText();
        porucha.emplace(GetParam().porucha, fixture.path());
        okno.chcZvukZadny().setChecked(!zvuk);
        (americka ? okno.optBr() : okno.optAM()).setChecked(true);
        // Each control gets a value that is certain to differ from the stored one: 80 normally,
        // but 81 if 80 is already stored. Without a real difference the checks after Ok would pass
        // even if nothing had been put back.
        okno.vHranicniZnalost().setValue(hranicni == 80 ? 81 : 80);
        okno.PocitatZnalostZ().setValue(pocitatZ == 7 ? 8 : 7);
        okno.cmbVzhled().setCurrentText(vzhled == QStringLiteral("modry") ? QStringLiteral("zakladni")
                                                                          : QStringLiteral("modry"));
        klik(okno.cmdOk());
        EXPECT_TRUE(okno.isVisible()) << "the window stays open";
        EXPECT_EQ(okno.chcZvukZadny().isChecked(), zvuk);
        EXPECT_EQ(okno.optAM().isChecked(), americka);
        EXPECT_EQ(okno.vHranicniZnalost().value(), hranicni);
        EXPECT_EQ(okno.lblHranicniZnalost().text(), QString::number(hranicni) + u'%');
        EXPECT_EQ(okno.PocitatZnalostZ().value(), pocitatZ);
        EXPECT_EQ(okno.cmbVzhled().currentText(), vzhled);
        EXPECT_EQ(Uzivatel().GetVlastnost(25).toBool(), zvuk) << "the user's values are the stored ones";
        EXPECT_EQ(Uzivatel().GetVlastnost(18).toInt(), hranicni);
        // The fault has to end before the rows are read, since a lock would stop this query as
        // well.
        porucha->uvolni();
        EXPECT_EQ(radkyPetra(), predtim);
        // The stored values go through Ok as they are; one change is stored.
        okno.chcZvukZadny().setChecked(!zvuk);
        // This Ok succeeds and closes the window, so no Esc is needed. It also proves that the
        // failed save left nothing behind that would block the next one.
        klik(okno.cmdOk());
    });
    // One message for two clicks on Ok: the failed save reports itself, the successful one is
    // silent.
    ASSERT_EQ(zpravy.shown().size(), 1u);
    const QString zprava = zpravy.shown()[0].text;
    EXPECT_TRUE(jeZpravaPoruchy(zprava, GetParam())) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral(" Okno znovu ukazuje uložené nastavení. (RTE: ")))
        << zprava.toStdString();
    // The row is compared with the value in memory, so both must have taken over the change made
    // by the second Ok.
    EXPECT_EQ(radek(kPetr, 25),
              Uzivatel().GetVlastnost(25).toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    EXPECT_NE(radkyPetra(), predtim);
}

// The fault strikes at the last setting Ok writes, after every other one was written in the same save:
// the user's values in memory, the window and the rows all go back to the stored ones, and the skin stays.
TEST_P(SettingsFaults, AFailureAtTheLastSettingPutsBackEveryOneWrittenBeforeIt) {
    const QString predtim = radkyPetra();
    const C_Skiny* skin = Skiny();
    // Reads the settings from the user object and not from the database. Slot 35, where the fault
    // strikes, is the last in the list; the slots before it show whether values already set were
    // put back.
    const auto vPameti = [] {
        QStringList hodnoty;
        for (int slot : {0, 25, 1, 2, 76, 3, 17, 18, 19, 24, 27, 35})
            hodnoty << QStringLiteral("%1=%2").arg(slot).arg(Uzivatel().GetVlastnost(slot).toString());
        return hodnoty.join(u' ').toStdString();
    };
    const std::string ulozene = vPameti();
    // What the window shows of the settings that Ok writes.
    const auto ovladace = [](frmNastaveni& okno) {
        // Turns 14 buttons and 3 values into one text, with x for checked and - for unchecked.
        // Comparing two such texts shows at once whether any of these controls differs.
        QStringList stav;
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 &okno.chcZvukZadny(), &okno.chcZobrazitNahledZkouseni(), &okno.chcZobrazitVyberZkouseni(),
                 &okno.chcZobrazitCas(), &okno.chcFiltrovatSprostaSlova(), &okno.optAM(), &okno.optBr(),
                 &okno.optSpelling(0), &okno.optSpelling(1), &okno.optSpelling(2),
                 &okno.optZnamkovaniProcenta(), &okno.optZnamkovani1(), &okno.optZnamkovaniA(),
                 &okno.chcAutomatickePrihlaseni()})
            stav << (b->isChecked() ? QStringLiteral("x") : QStringLiteral("-"));
        stav << QString::number(okno.PocitatZnalostZ().value())
             << QString::number(okno.vHranicniZnalost().value()) << okno.cmbVzhled().currentText();
        return stav.join(u' ').toStdString();
    };
    zpravy.answer(MsgAnswer::Ok);
    vOkne([&](frmNastaveni& okno) {
        const std::string zobrazeno = ovladace(okno);
        for (QCheckBox* c :
             {&okno.chcZvukZadny(), &okno.chcFiltrovatSprostaSlova(), &okno.chcZobrazitNahledZkouseni(),
              &okno.chcZobrazitVyberZkouseni(), &okno.chcZobrazitCas()})
            c->toggle();
        (okno.optAM().isChecked() ? okno.optBr() : okno.optAM()).setChecked(true);
        (okno.optSpelling(0).isChecked() ? okno.optSpelling(1) : okno.optSpelling(0)).setChecked(true);
        (okno.optZnamkovaniProcenta().isChecked() ? okno.optZnamkovani1() : okno.optZnamkovaniProcenta())
            .setChecked(true);
        okno.PocitatZnalostZ().setValue(okno.PocitatZnalostZ().value() == 7 ? 8 : 7);
        okno.vHranicniZnalost().setValue(okno.vHranicniZnalost().value() == 80 ? 81 : 80);
        okno.cmbVzhled().setCurrentText(okno.cmbVzhled().currentText() == QStringLiteral("modry")
                                            ? QStringLiteral("zakladni")
                                            : QStringLiteral("modry"));
        // Guards the comparison after Ok: if the changes had not reached the controls, finding the
        // old state again would prove nothing.
        ASSERT_NE(ovladace(okno), zobrazeno);
        {
            // The fault is limited to this block and tied to setting 35. It is over before the
            // rows are read below.
            PoruchaPriZapisu porucha(GetParam(), 35);
            klik(okno.cmdOk());
        }
        EXPECT_TRUE(okno.isVisible()) << "the window stays open";
        EXPECT_EQ(ovladace(okno), zobrazeno);
        EXPECT_EQ(vPameti(), ulozene) << "the user's values are the stored ones";
        EXPECT_EQ(radkyPetra(), predtim);
        // The failed Ok left the window open, so the test closes it.
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_TRUE(jeZpravaPoruchy(zpravy.shown()[0].text, GetParam())) << zpravy.shown()[0].text.toStdString();
    // Another skin was selected, but after the failed save it must not have been loaded either.
    EXPECT_EQ(Skiny(), skin);
    EXPECT_EQ(vPameti(), ulozene);
}

// The fault goes while the user reads the message, as when the other program ends.
TEST_P(SettingsFaults, APictureThatCouldNotBeStoredOpensTheChooserAgainOnIt) {
    // Two pictures are needed so that the choice can differ from the first entry. A chooser that
    // merely opened at the top would show kocka.gif and not pes.gif.
    for (const char* nazev : {"kocka.gif", "pes.gif"})
        QFile::copy(fixture.folder() + QStringLiteral("/Skiny/err.gif"),
                    fixture.folder() + QStringLiteral("/user_pic/") + QString::fromLatin1(nazev));
    const QString ulozeny = radek(kPetr, 22);
    zpravy.answer(MsgAnswer::Ok);
    // Declared outside the action so that it lasts until the window has closed. It works with
    // porucha, which is a member and therefore outlives it.
    std::optional<UvolneniPoZprave> uvolneni;
    int otevreno = 0;
    vOkne([&](frmNastaveni& okno) {
        naOkne<FrmFileSystemVyber>([&](FrmFileSystemVyber& vyber) {
            ++otevreno;
            QTest::keyClick(&vyber.Prehled1(), Qt::Key_End);
            ASSERT_EQ(vyber.aktualniSoubor(), QStringLiteral("pes.gif"));
            // The fault starts only now, after the chooser has read its pictures and the selection
            // is made, so it is the saving that fails.
            porucha.emplace(GetParam().porucha, fixture.path());
            uvolneni.emplace(*porucha);
            // The second handler is registered from within the first, before Ok is clicked,
            // because the chooser opens again as a result of that click.
            naOkne<FrmFileSystemVyber>([&](FrmFileSystemVyber& znovu) {
                ++otevreno;
                EXPECT_EQ(znovu.aktualniSoubor(), QStringLiteral("pes.gif")) << "the choice is kept";
                // Reading the row works here because the fault ended with the message. Row and
                // memory both still hold the old picture, although the chooser already shows the
                // new one.
                EXPECT_EQ(radek(kPetr, 22), ulozeny);
                EXPECT_EQ(Uzivatel().GetVlastnost(22).toString(), ulozeny);
                QTest::mouseClick(&znovu.cmdOk(), Qt::LeftButton);
            });
            QTest::mouseClick(&vyber.cmdOk(), Qt::LeftButton);
        });
        klik(okno.cmdObrazek());
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    // Once for the choice that failed and once for the one that was stored; a third opening would
    // mean that the successful save was not recognised.
    EXPECT_EQ(otevreno, 2);
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_TRUE(jeZpravaPoruchy(zpravy.shown()[0].text, GetParam())) << zpravy.shown()[0].text.toStdString();
    EXPECT_EQ(radek(kPetr, 22), QStringLiteral("pes.gif"));
}

// Each TEST_P above runs once for every case that poruchy() returns, with nazevPripadu naming the
// runs.
INSTANTIATE_TEST_SUITE_P(EveryFault, SettingsFaults, ::testing::ValuesIn(poruchy()), nazevPripadu);

} // namespace
