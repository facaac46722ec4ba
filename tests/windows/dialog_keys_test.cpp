// The keys every dialog with an "Ok" shares, on the real windows: Enter from where the dialog opens presses
// "Ok", after it has walked the boxes that are filled one after another, and Esc cancels without it; Tab
// reaches every control; a multi-line box keeps its Enter; fixed dialogs offer no minimise or maximise
// button.
#include "core/windows/dialog_okna.h"
#include "core/windows/frm_nastaveni.h"
#include "core/windows/frm_user_heslo.h"
#include "core/windows/frm_user_zmena_hesla.h"
#include "core/windows_fixture.h"
#include "games/c_hry_cojevkrabici.h"
#include "games/c_hry_krizovka.h"
#include "games/c_hry_promeny.h"
#include "games/windows/frm_hry_krabice_nastaveni.h"
#include "games/windows/frm_hry_krizovka_nastaveni.h"
#include "games/windows/frm_hry_promeny_nastaveni.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_zkouseni.h"
#include "support/enter_keys.h"
#include "support/held_key.h"
#include "support/keyboard_reach.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/c_slovicko_veta.h"
#include "windows/lessons/frm_filtr.h"
#include "windows/lessons/frm_slovicko_tvar.h"
#include "windows/lessons/frm_slovicko_veta.h"
#include "windows/statistics/frm_datum.h"
#include "windows/statistics/frm_generator_uroven.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

namespace {

using namespace testsupport;

class DialogKeys : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        m = std::make_unique<Modely>();
        m->zkouseni.setKolekce_slovicek(&m->kolekce);
    }

    struct Dialog {
        const char* nazev;
        std::function<std::unique_ptr<QDialog>()> otevri;
        // Enters from the first focus to "Ok": each box whose Enter moves on (to the next box or to "Ok")
        // takes one more.
        int entery = 1;
        // Message boxes its "Ok" shows with the dialog as it opens (a check of an empty box).
        int hlaseni = 0;
    };

    // Every dialog with an "Ok", made as its road makes it.
    std::vector<Dialog> dialogy() {
        return {
            {"Filtr (lekce)",
             [this] {
                 auto d = std::make_unique<windows::frmFiltr>();
                 d->Skupina(m->skupiny);
                 return d;
             }},
            {"Nastavení omezení na datum",
             [this] {
                 auto d = std::make_unique<windows::frmDatum>();
                 d->Zkouseni(m->zkouseni);
                 return d;
             }},
            {"Filtr (losování slovíček)",
             [this] {
                 auto d = std::make_unique<windows::frmGeneratorUroven>();
                 d->Kolekce(m->kolekce);
                 return d;
             }},
            {"Nastavení programu",
             [] {
                 auto d = std::make_unique<frmNastaveni>();
                 d->User(Uzivatel());
                 return d;
             }},
            {"Zadejte Heslo", [] { return std::make_unique<frmUserHeslo>(Uzivatel()); }},
            // It opens on the old password; Enter walks the new one and the new one again.
            {"Změna hesla", [] { return std::make_unique<frmUserZmenaHesla>(Uzivatel()); }, 3},
            // It opens on the sentence; Enter goes on to the translation.
            {"Editace příkladové věty",
             [this] { return std::make_unique<windows::frmSlovickoVeta>(m->veta); }, 2},
            {"Editace nepravidelného tvaru",
             [this] { return std::make_unique<windows::frmSlovickoTvar>(m->tvar); }},
            {"X-Word nastavení",
             [this] { return std::make_unique<games::frmHryKrizovkaNastaveni>(m->krizovka); }},
            {"Zuvu'd er o Rizo? - nastavení",
             [this] { return std::make_unique<games::frmHryKrabiceNastaveni>(m->krabice); }, 2, 1},
            // It opens on the start word, whose Enter moves on to the target word.
            {"Metamorphosis - nastavení",
             [this] { return std::make_unique<games::frmHryPromenyNastaveni>(m->promeny); }, 3},
        };
    }

    // The dialog shown and active, as the user meets it.
    static void ukaz(QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // The visible "Ok" of the dialog.
    static controls::ButtonW* ok(QDialog& dialog) {
        for (controls::ButtonW* b : dialog.findChildren<controls::ButtonW*>())
            if (b->caption() == QStringLiteral("Ok") && b->isVisible())
                return b;
        return nullptr;
    }
    // A key as the user presses it: to the control with the focus.
    static void stiskni(QDialog& dialog, Qt::Key klavesa,
                        Qt::KeyboardModifiers modifikatory = Qt::NoModifier) {
        QWidget* cil = QApplication::focusWidget();
        QTest::keyClick(cil ? cil : &dialog, klavesa, modifikatory);
    }

    // What the dialogs edit, made once the fixture's database is open.
    struct Modely {
        C_skupina_kolekce skupiny;
        C_slovicko_kolekce kolekce;
        C_zkouseni zkouseni;
        C_slovicko_veta veta;
        C_slovicko_tvary tvar;
        games::c_hry_Krizovka krizovka;
        games::c_hry_cojevkrabici krabice;
        games::C_hry_Promeny promeny;
    };
    std::unique_ptr<Modely> m;
};

TEST_F(DialogKeys, EnterPressesOkAndEscCancelsInEveryDialog) {
    for (const Dialog& d : dialogy()) {
        SCOPED_TRACE(d.nazev);
        for (const Klavesa& enter : kEnterKeys) {
            SCOPED_TRACE(enter.nazev);
            const std::unique_ptr<QDialog> okno = d.otevri();
            ukaz(*okno);
            controls::ButtonW* tlacitko = ok(*okno);
            ASSERT_NE(tlacitko, nullptr);
            QSignalSpy stisky(tlacitko, &controls::ButtonW::Click);
            for (int i = 0; i < d.hlaseni; ++i)
                zpravy.answer(platform::MsgAnswer::Ok);
            for (int i = 1; i < d.entery; ++i) {
                stiskni(*okno, enter.klavesa, enter.modifikatory);
                EXPECT_EQ(stisky.count(), 0);
            }
            stiskni(*okno, enter.klavesa, enter.modifikatory);
            EXPECT_EQ(stisky.count(), 1)
                << "focus on "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                : "nothing");
        }
        const std::unique_ptr<QDialog> okno = d.otevri();
        ukaz(*okno);
        QSignalSpy stisky(ok(*okno), &controls::ButtonW::Click);
        stiskni(*okno, Qt::Key_Escape);
        EXPECT_EQ(stisky.count(), 0);
        EXPECT_FALSE(okno->isVisible());
        EXPECT_EQ(okno->result(), QDialog::Rejected);
    }
}

// What the README promises of a dialog whose boxes are filled one after another: Enter in a box goes on to
// the next one and presses nothing; only in the last single-line box does it press "Ok". The form's last box
// is its description, which keeps Enter as a line break.
TEST_F(DialogKeys, EnterWalksTheBoxesFilledOneAfterAnotherAndPressesOkOnlyAtTheLast) {
    struct Prochazka {
        const char* nazev;
        std::function<std::unique_ptr<QDialog>()> otevri;
        // The boxes in the order Enter walks them, the first where the walk starts.
        std::function<std::vector<QWidget*>(QDialog&)> policka;
        bool okNaKonci;
        // The dialog opens in the first box (the form opens on its type, a list).
        bool otviraVPrvnim = true;
    };
    const Prochazka prochazky[] = {
        {"Změna hesla", [] { return std::make_unique<frmUserZmenaHesla>(Uzivatel()); },
         [](QDialog& d) {
             auto& z = static_cast<frmUserZmenaHesla&>(d);
             return std::vector<QWidget*>{&z.txtPuvodni(), &z.txtNov(), &z.txtNov2()};
         },
         true},
        {"Editace příkladové věty", [this] { return std::make_unique<windows::frmSlovickoVeta>(m->veta); },
         [](QDialog& d) {
             auto& v = static_cast<windows::frmSlovickoVeta&>(d);
             return std::vector<QWidget*>{&v.txtVeta(), &v.txtpreklad()};
         },
         true},
        {"Editace nepravidelného tvaru",
         [this] { return std::make_unique<windows::frmSlovickoTvar>(m->tvar); },
         [](QDialog& d) {
             auto& t = static_cast<windows::frmSlovickoTvar&>(d);
             return std::vector<QWidget*>{&t.txtTvar(), &t.txtVyslovnost(), &t.txtZvuk(), &t.txtPopis()};
         },
         false, false},
    };
    for (const Prochazka& p : prochazky) {
        SCOPED_TRACE(p.nazev);
        for (const Klavesa& enter : kEnterKeys) {
            SCOPED_TRACE(enter.nazev);
            const std::unique_ptr<QDialog> okno = p.otevri();
            ukaz(*okno);
            const std::vector<QWidget*> policka = p.policka(*okno);
            if (!p.otviraVPrvnim)
                policka.front()->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), policka.front());
            QSignalSpy stisky(ok(*okno), &controls::ButtonW::Click);
            for (size_t i = 1; i < policka.size(); ++i) {
                stiskni(*okno, enter.klavesa, enter.modifikatory);
                EXPECT_EQ(QApplication::focusWidget(), policka[i]) << "after Enter number " << i;
                EXPECT_EQ(stisky.count(), 0);
                EXPECT_TRUE(okno->isVisible());
            }
            stiskni(*okno, enter.klavesa, enter.modifikatory);
            EXPECT_EQ(stisky.count(), p.okNaKonci ? 1 : 0);
            if (!p.okNaKonci) {
                EXPECT_EQ(QApplication::focusWidget(), policka.back());
            }
        }
    }
}

// A user whose password is "pes12" changes it from the keyboard alone, as the settings window opens the
// dialog: each text typed into the box with the focus and Enter. Enter after the old password goes on and
// stores nothing; the whole walk stores the new password, and both new boxes left empty remove it. Wrong
// input walked to the end shows its message there, and the window and the password stay. Enter held down
// after each text goes no further than one press.
TEST_F(DialogKeys, ThePasswordChangeStoresOnlyWhenEnterHasWalkedEveryBox) {
    struct Pripad {
        const char* nazev;
        QStringList texty;
        bool zavreno;
        QString ulozeno;
        QString hlaseni;
        bool drzenyEnter = false;
    };
    const Pripad pripady[] = {
        {"the old password and Enter", {"pes12"}, false, "pes12", {}},
        {"the old password and Enter held down", {"pes12"}, false, "pes12", {}, true},
        {"new passwords, each with Enter held down", {"pes12", "kos34", "kos34"}, true, "kos34", {}, true},
        {"new passwords", {"pes12", "kos34", "kos34"}, true, "kos34", {}},
        {"both new boxes left empty", {"pes12", "", ""}, true, "", {}},
        {"a wrong old password", {"pes1", "kos34", "kos34"}, false, "pes12", "Neshoduje se původní heslo"},
        {"new passwords that differ",
         {"pes12", "kos34", "kos3"},
         false,
         "pes12",
         "Nové heslo není správně napsané dvakrát"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        nastav(20, QStringLiteral("pes12"));
        const size_t zpravPred = zpravy.shown().size();
        if (!p.hlaseni.isEmpty())
            zpravy.answer(platform::MsgAnswer::Ok);
        naOkne<frmUserZmenaHesla>([&](frmUserZmenaHesla& okno) {
            okno.activateWindow();
            if (!QTest::qWaitForWindowActive(&okno) || QApplication::focusWidget() != &okno.txtPuvodni()) {
                ADD_FAILURE() << "the window opens with the caret in the old password";
                okno.reject();
                return;
            }
            // Where the focus is after each Enter: the next box, and the last box stays where it is.
            const QWidget* fokusPo[] = {&okno.txtNov(), &okno.txtNov2(), &okno.txtNov2()};
            for (qsizetype i = 0; i < p.texty.size(); ++i) {
                QTest::keyClicks(QApplication::focusWidget(), p.texty[i]);
                if (p.drzenyEnter)
                    drzKlavesu(Qt::Key_Return);
                else
                    stiskni(okno, Qt::Key_Return);
                const bool posledni = i + 1 == p.texty.size();
                if (posledni && p.zavreno)
                    break;
                ASSERT_TRUE(okno.isVisible()) << "closed by Enter number " << i + 1;
                EXPECT_EQ(QApplication::focusWidget(), fokusPo[i]) << "after Enter number " << i + 1;
                if (!posledni) {
                    EXPECT_EQ(zpravy.shown().size(), zpravPred);
                }
            }
            EXPECT_EQ(okno.isVisible(), !p.zavreno);
            EXPECT_EQ(zpravy.shown().size(), zpravPred + (p.hlaseni.isEmpty() ? 0 : 1));
            if (!p.hlaseni.isEmpty() && zpravy.shown().size() > zpravPred) {
                EXPECT_EQ(zpravy.shown().back().text, p.hlaseni);
            }
            if (okno.isVisible())
                stiskni(okno, Qt::Key_Escape);
        });
        Uzivatel().ZmenaHesla();
        EXPECT_EQ(radek(testsupport::fixture::kPetr, 20), p.ulozeno);
    }
}

// Enter held down from where each dialog opens acts once: it presses "Ok" once, or it goes on to the next
// box and presses nothing, however long it is held. In a multi-line box a held Enter keeps breaking the line.
TEST_F(DialogKeys, AHeldEnterGoesOnOneBoxOrPressesOkOnce) {
    for (const Dialog& d : dialogy()) {
        SCOPED_TRACE(d.nazev);
        const std::unique_ptr<QDialog> okno = d.otevri();
        ukaz(*okno);
        QWidget* prvni = QApplication::focusWidget();
        QSignalSpy stisky(ok(*okno), &controls::ButtonW::Click);
        for (int i = 0; i < d.hlaseni; ++i)
            zpravy.answer(platform::MsgAnswer::Ok);
        drzKlavesu(Qt::Key_Return);
        EXPECT_EQ(stisky.count(), d.entery == 1 ? 1 : 0);
        if (d.entery > 1) {
            EXPECT_TRUE(okno->isVisible());
            EXPECT_NE(QApplication::focusWidget(), prvni);
        }
    }
    windows::frmSlovickoTvar okno(m->tvar);
    ukaz(okno);
    okno.txtPopis().setFocus();
    QSignalSpy stisky(ok(okno), &controls::ButtonW::Click);
    drzKlavesu(Qt::Key_A, 2);
    drzKlavesu(Qt::Key_Return, 4);
    EXPECT_EQ(okno.txtPopis().toPlainText(), QStringLiteral("aaa\n\n\n\n\n"));
    EXPECT_EQ(stisky.count(), 0);
}

// Tab from the first focus reaches every control a click presses (a multi-line box lets it out, the
// spelling voices are a group Tab stops at).
TEST_F(DialogKeys, TheKeysReachEveryControlOfEveryDialog) {
    for (const Dialog& d : dialogy()) {
        const std::unique_ptr<QDialog> okno = d.otevri();
        ukaz(*okno);
        EXPECT_EQ(nedosazitelne(*okno, QString::fromUtf8(d.nazev)).join(u'\n').toStdString(), "");
    }
}

TEST_F(DialogKeys, FixedDialogsHaveNoMinimiseOrMaximiseButton) {
    for (const Dialog& d : dialogy()) {
        const std::unique_ptr<QDialog> okno = d.otevri();
        const Qt::WindowFlags priznaky = okno->windowFlags();
        EXPECT_TRUE(priznaky.testFlag(Qt::CustomizeWindowHint)) << d.nazev;
        EXPECT_FALSE(priznaky.testAnyFlags(Qt::WindowMinMaxButtonsHint)) << d.nazev;
        EXPECT_EQ(okno->minimumSize(), okno->maximumSize()) << d.nazev;
    }
}

// A push button takes Enter only while it has the focus: Enter in a box presses the dialog's "Ok", not the
// small button beside the box that Qt would have made the default, and Enter on that button presses it.
TEST_F(DialogKeys, EnterPressesAPushButtonOnlyWhenItHasTheFocus) {
    for (const Klavesa& enter : kEnterKeys) {
        SCOPED_TRACE(enter.nazev);
        QDialog okno;
        okna::pripravDialog(okno, QStringLiteral("Zkouška"), 4000, 2000, okna::Pozadi::Bile);
        auto* pole = okna::policko(&okno, 120, 120, 2000, 315);
        auto* vyber = new QPushButton(QStringLiteral("..."), &okno);
        okna::umisti(*vyber, 2200, 120, 375, 375);
        controls::ButtonW* tlacitko = okna::tlacitko(&okno, QStringLiteral("Ok"), 120, 1000);
        pole->setFocus();
        ukaz(okno);
        ASSERT_EQ(QApplication::focusWidget(), pole);
        QSignalSpy vybery(vyber, &QPushButton::clicked);
        QSignalSpy stisky(tlacitko, &controls::ButtonW::Click);
        EXPECT_FALSE(vyber->isDefault());
        stiskni(okno, enter.klavesa, enter.modifikatory);
        EXPECT_EQ(vybery.count(), 0);
        EXPECT_EQ(stisky.count(), 1);
        vyber->setFocus();
        stiskni(okno, enter.klavesa, enter.modifikatory);
        EXPECT_EQ(vybery.count(), 1);
        EXPECT_EQ(stisky.count(), 1);
    }
}

TEST_F(DialogKeys, AMultiLineBoxKeepsItsEnter) {
    windows::frmSlovickoTvar okno(m->tvar);
    ukaz(okno);
    auto* popis = okno.findChild<QPlainTextEdit*>();
    ASSERT_NE(popis, nullptr);
    popis->setFocus();
    QSignalSpy stisky(ok(okno), &controls::ButtonW::Click);
    QTest::keyClicks(popis, QStringLiteral("a"));
    QTest::keyClick(popis, Qt::Key_Return);
    QTest::keyClicks(popis, QStringLiteral("b"));
    EXPECT_EQ(stisky.count(), 0);
    EXPECT_EQ(popis->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(okno.isVisible());
}

TEST_F(DialogKeys, TheDateDialogOpensOnItsFirstDateAndEnterKeepsTheRange) {
    m->kolekce.SetFiltrDatumMensi(2);
    m->kolekce.SetFiltrDatumVetsi(8);
    windows::frmDatum okno;
    okno.Zkouseni(m->zkouseni);
    ukaz(okno);
    auto* prvni = qobject_cast<QScrollBar*>(QApplication::focusWidget());
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(prvni->value(), 2);
    // The right arrow moves the box to the right, as a user pressing it expects.
    QTest::keyClick(prvni, Qt::Key_Right);
    EXPECT_EQ(prvni->value(), 3);
    QTest::keyClick(prvni, Qt::Key_Return);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(m->kolekce.FiltrDatumMensi(), 3);
    EXPECT_EQ(m->kolekce.FiltrDatumVetsi(), 9);
}

// The bar with the focus is framed with dots, which the platform's style does not draw; the frame goes with
// the focus.
TEST_F(DialogKeys, ASettingBarShowsTheFocusFrameWhileItHasTheFocus) {
    windows::frmDatum okno;
    okno.Zkouseni(m->zkouseni);
    ukaz(okno);
    auto* prvni = qobject_cast<QScrollBar*>(QApplication::focusWidget());
    ASSERT_NE(prvni, nullptr);
    const auto cernychNahore = [](QWidget& w) {
        const QImage obraz = w.grab().toImage();
        int n = 0;
        for (int x = 0; x < obraz.width(); ++x)
            n += obraz.pixel(x, 0) == qRgb(0, 0, 0) ? 1 : 0;
        return n;
    };
    EXPECT_GT(cernychNahore(*prvni), prvni->width() / 4);
    QTest::keyClick(prvni, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), prvni);
    EXPECT_EQ(cernychNahore(*prvni), 0);
}

} // namespace
