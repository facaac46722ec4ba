// The games' message box and the Hangman and X-Word settings dialogs, driven on the real windows.
#include "core/windows_fixture.h"
#include "games/c_hry_krizovka.h"
#include "games/c_hry_obesenec.h"
#include "games/c_hry_scrable.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "games/c_otazkovac.h"
#include "games/windows/frm_hry_krizovka_nastaveni.h"
#include "games/windows/frm_hry_obesenec_nastaveni.h"
#include "games/windows/frm_hry_scrable_nastaveni.h"
#include "games/windows/frm_hry_scrable_vymena.h"
#include "games/windows/frm_otazkovac.h"
#include "platform/numerics.h"
#include "platform/random_source.h"
#include "support/held_key.h"
#include "ui/controls/button_w.h"
#include "ui/controls/pismenka.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace testsupport;

// Opens each dialog on a game or message object and checks what its controls show, what the object
// receives and which settings are stored for the user. The object is prepared first, as the dialog
// takes its starting values when it is constructed; then clicks or keys drive it, and the object
// and the stored rows are read afterwards. Where Esc must store nothing, the settings rows from
// before and after are compared as a whole. The letter exchange tests share vymena(), which plays
// one action in a new game and returns a snapshot, so that two ways of doing the same thing can be
// compared.
class GameDialogs : public WindowsFixture {
protected:
    // What "Výměna písmenek" leaves behind: the rack, the bag, the tiles it shows, and whether it stays open
    // or how it closed.
    struct Vymena {
        QString stojan, zasobnik, dlazdice;
        bool otevreno;
        int vysledek;
        // Compares every field, the order of the letters in the bag included, so a typed letter
        // counts as equal to a click only if nothing at all differs.
        bool operator==(const Vymena&) const = default;
    };
    // "Výměna písmenek" on the rack, shown and active, after the action in it.
    Vymena vymena(const QString& stojan, const std::function<void(games::frmHryScrableVymena&)>& akce) {
        // A new game on the same fixed random source for every call: the bags of two calls can be
        // compared only because they start out alike.
        games::C_hry_scrable hra(m_nahodaVymeny, [](const QString&) { return true; });
        // Puts the given letters on the rack; this has to precede the dialog, whose tiles are
        // checked against them below.
        hra.PodvodSPismenky(stojan);
        games::frmHryScrableVymena okno(hra);
        okno.show();
        okno.activateWindow();
        // Key presses and focus checks need the active window. EXPECT and not ASSERT, as ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        EXPECT_EQ(okno.Pismenka1().pismenka(), stojan);
        akce(okno);
        // The snapshot is taken while the game and the dialog still exist; both end with this
        // call.
        return Vymena{hra.ZobrazPismenkaAktualnihoHrace(), hra.Zasobnik(), okno.Pismenka1().pismenka(),
                      okno.isVisible(), okno.result()};
    }

private:
    platform::FixedRandom m_nahodaVymeny{{0.25}};
};

TEST_F(GameDialogs, MessageBoxTable) {
    struct Pripad {
        int32_t moznost, obrazek;
        bool obrazekVidet, ok, anoNe;
    };
    // Option 1 shows "Ok", 0 shows "Yes" and "No", and 2 shows no button at all; of the pictures
    // used here only number 3 leaves the image hidden.
    const std::vector<Pripad> pripady = {
        {1, 5, true, true, false}, {0, 4, true, false, true},  {2, 6, true, false, false},
        {1, 2, true, true, false}, {1, 3, false, true, false},
    };
    games::C_otazkovac o;
    for (const Pripad& p : pripady) {
        // One object serves all the cases, so everything the box reads, and the answer too, is set
        // again before the window is made.
        o.setMoznost(p.moznost);
        o.setObrazek(p.obrazek);
        o.setText(QStringLiteral("Gratulujeme k vítězství!"));
        o.setTitulek(QStringLiteral("Výhra"));
        // Preset to 1 so that the 0 expected after "No" can only come from that click.
        o.setOdpoved(1);
        games::frmOtazkovac okno(o);
        okno.show();
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Výhra"));
        EXPECT_EQ(okno.Image1()->isVisible(), p.obrazekVidet) << p.obrazek;
        EXPECT_EQ(okno.cmdOk()->isVisible(), p.ok);
        EXPECT_EQ(okno.cmdYes()->isVisible(), p.anoNe);
        EXPECT_EQ(okno.cmdNo()->isVisible(), p.anoNe);
        if (p.ok) {
            // Within one pixel, as both the centre and half the width are rounded to whole pixels.
            EXPECT_NEAR(okno.cmdOk()->geometry().center().x(), okno.width() / 2, 1);
        }
        // Esc must leave the box open whatever its buttons; the case without buttons is ended
        // through close() instead.
        QTest::keyClick(&okno, Qt::Key_Escape);
        EXPECT_TRUE(okno.isVisible());
        if (p.anoNe)
            klik(*okno.cmdNo());
        else if (p.ok)
            klik(*okno.cmdOk());
        else
            okno.close();
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(o.Odpoved(), p.anoNe ? 0 : 1);
    }
}

TEST_F(GameDialogs, CrosswordSettingsOkWithOnlyPictureAndEscStoresNothing) {
    games::c_hry_Krizovka k;
    const QString pred = radky();
    {
        // The block ends this dialog before a second one is opened on the same game, which must
        // still be as it was before.
        games::frmHryKrizovkaNastaveni okno(k);
        okno.show();
        QTest::keyClick(&okno, Qt::Key_Escape);
        EXPECT_FALSE(okno.isVisible());
    }
    EXPECT_EQ(radky(), pred);
    EXPECT_FALSE(k.NastaveniVporadku());
    games::frmHryKrizovkaNastaveni okno(k);
    okno.show();
    EXPECT_TRUE(okno.chcCesky()->isChecked());
    okno.chcCesky()->setChecked(false);
    okno.chcVysvetleni()->setChecked(false);
    klik(*okno.cmdOk());
    // The check boxes are stored as the texts "True" and "False": 42 for Czech, 43 for the
    // explanation and 44 for the picture, which was left checked and is enough for "Ok" to be
    // accepted.
    EXPECT_EQ(radek(fixture::kPetr, 42), QStringLiteral("False"));
    EXPECT_EQ(radek(fixture::kPetr, 44), QStringLiteral("True"));
    EXPECT_EQ(radek(fixture::kPetr, 43), QStringLiteral("False"));
    EXPECT_TRUE(k.NastaveniVporadku());
    EXPECT_TRUE(k.ZobrazitObrazek());
    EXPECT_FALSE(k.ZobrazitCesky());
}

TEST_F(GameDialogs, HangmanSettingsStoreTriesAndGroupAndLoadIt) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("game.dat"));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    // One group per line: its name, "@" and the id of its word. The name is in a single-byte
    // Central European code page, where E1 is á, ED is í and F8 is ř. The literal is split because
    // a hex escape takes in every hex digit that follows, and the "c" and "a" after the escapes
    // are such digits.
    soubor.write("Dom\xe1"
                 "c\xed zv\xed\xf8"
                 "ata@" +
                 QByteArray::number(fixture::kPetrsDog) + "\r\n");
    // Closing writes out the buffered bytes; the groups get the path only afterwards.
    soubor.close();
    games::c_Hry_skupiny_slovicek skupiny(cesta);
    C_slovicko_kolekce kolekce;
    games::C_otazkovac otazkovac;
    games::c_hry_obesenec obesenec(otazkovac, skupiny);
    obesenec.setKolekce(&kolekce);
    obesenec.setSpustenoZHer(true);
    // Index 5 lies outside the list, which has the random choice and one group, so the dialog must
    // fall back to entry 0.
    Uzivatel().SetVlastnost(48, 1, 5, true);
    // Taken after the bad index is stored, so that it belongs to the state that Esc has to
    // preserve.
    const QString pred = radky();
    {
        games::frmHryObesenecNastaveni okno(obesenec);
        okno.show();
        EXPECT_EQ(okno.cmbSkupiny()->currentIndex(), 0);
        EXPECT_EQ(okno.cmbSkupiny()->itemText(0), QStringLiteral("vybrat náhodně"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    }
    EXPECT_EQ(radky(), pred);
    EXPECT_EQ(obesenec.PocetChyb(), 0);
    games::frmHryObesenecNastaveni okno(obesenec);
    okno.show();
    okno.cmbPokusu()->setCurrentText(QStringLiteral("7"));
    okno.cmbSkupiny()->setCurrentText(QStringLiteral("Domácí zvířata"));
    klik(*okno.cmdOk());
    // Setting 38 holds the number of tries itself, whereas 48 holds the position in the list: the
    // random choice is 0, so the only group is 1.
    EXPECT_EQ(radek(fixture::kPetr, 38), QStringLiteral("7"));
    EXPECT_EQ(radek(fixture::kPetr, 48), QStringLiteral("1"));
    EXPECT_EQ(obesenec.PocetChyb(), 7);
    // "Ok" also fills the collection with the words of the chosen group, here the one word whose
    // id was written to the file.
    ASSERT_EQ(kolekce.Count(), 1);
    EXPECT_EQ(kolekce.Item(0)->Anglicky(), QStringLiteral("Dog"));
}

TEST_F(GameDialogs, BoardGameSettingsStoreTheListsAndKeepTheSecondNameForTheRunOnly) {
    platform::FixedRandom nahoda{{0.0}};
    const auto slovnik = [](const QString&) { return true; };
    // The four choices as displayed, in the order of vychozi and ulozene, so that one comparison
    // covers the whole dialog.
    const auto vybrano = [](const games::frmHryScrableNastaveni& okno) {
        return QStringList{okno.cmbPocetPismen().currentText(), okno.cmbPocetHracu().currentText(),
                           okno.cmbLimit().currentText(), okno.txtJmeno2().text()};
    };
    const QStringList vychozi{QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("bez limitu"),
                              QStringLiteral("NoName")};
    {
        games::C_hry_scrable hra(nahoda, slovnik);
        games::frmHryScrableNastaveni okno(hra);
        okno.show();
        EXPECT_EQ(vybrano(okno), vychozi);
        EXPECT_EQ(okno.txtJmeno1().text(), Uzivatel().GetVlastnost(21).toString());
        okno.cmbPocetPismen().setCurrentText(QStringLiteral("9"));
        okno.cmbPocetHracu().setCurrentText(QStringLiteral("2"));
        okno.cmbLimit().setCurrentText(QStringLiteral("2 minuty"));
        okno.txtJmeno2().setText(QStringLiteral("Jiří"));
        klik(okno.cmdPokracovat());
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(hra.PocetPismen(), 9);
        EXPECT_EQ(hra.VratPocetHracu(), 2);
        // The limit reaches the game in seconds: 2 minutes are 120.
        EXPECT_EQ(hra.TimeLimit(), 120);
        // Players count from 0, so 1 is the second player, whose name was typed in the dialog.
        EXPECT_EQ(hra.ZobrazJmenoHrace(1), QStringLiteral("Jiří"));
    }
    // What is stored is the position in each list and not the value: 9 letters are entry 4, 2
    // players entry 1 and "2 minuty" entry 2.
    EXPECT_EQ(radek(fixture::kPetr, 51), QStringLiteral("4"));
    EXPECT_EQ(radek(fixture::kPetr, 52), QStringLiteral("1"));
    EXPECT_EQ(radek(fixture::kPetr, 53), QStringLiteral("2"));
    const QStringList ulozene{QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("2 minuty"),
                              QStringLiteral("Jiří")};
    const QString pred = radky();
    {
        // Preselected in the same run; Esc starts nothing and stores nothing.
        games::C_hry_scrable hra(nahoda, slovnik);
        // Both the game and the dialog are new here, so the second name must have been kept
        // outside of them; the stored rows alone do not bring it back, as the part after the new
        // login shows.
        games::frmHryScrableNastaveni okno(hra);
        okno.show();
        EXPECT_EQ(vybrano(okno), ulozene);
        QTest::keyClick(&okno, Qt::Key_Escape);
        EXPECT_FALSE(okno.isVisible());
        // A game that has been given no settings has 0 letters, which shows that Esc passed
        // nothing on.
        EXPECT_EQ(hra.PocetPismen(), 0);
    }
    EXPECT_EQ(radky(), pred);
    // After a restart the lists come back, the second name does not.
    fixture.logInProgramUser(fixture::kPetr);
    {
        games::C_hry_scrable hra(nahoda, slovnik);
        games::frmHryScrableNastaveni okno(hra);
        // Read without show(): the lists are already preselected when the constructor is done.
        EXPECT_EQ(vybrano(okno), ulozene.mid(0, 3) + QStringList{QStringLiteral("NoName")});
    }
    // Stored indexes outside the lists select the defaults.
    Uzivatel().SetVlastnost(51, 1, 7, true);
    // 2 would do as a number of players, but as a position it is past entry 1, the one for two
    // players.
    Uzivatel().SetVlastnost(52, 1, 2, true);
    Uzivatel().SetVlastnost(53, 1, -1, true);
    games::C_hry_scrable hra(nahoda, slovnik);
    games::frmHryScrableNastaveni okno(hra);
    EXPECT_EQ(vybrano(okno), vychozi);
}

// Either Enter presses "Pokračovat" from the dialog's boxes and lists, as a click does: the game gets the
// settings and the dialog closes.
TEST_F(GameDialogs, BoardGameSettingsEitherEnterPressesPokracovat) {
    platform::FixedRandom nahoda{{0.0}};
    const auto slovnik = [](const QString&) { return true; };
    // Qt tells the two keys apart: the main one is Key_Return, the one on the number pad Key_Enter
    // with the keypad modifier.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> klavesy[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                 {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [klavesa, modifikator] : klavesy) {
        for (const bool zeSeznamu : {false, true}) {
            SCOPED_TRACE(QKeySequence(klavesa).toString().toStdString() + (zeSeznamu ? ", list" : ", box"));
            games::C_hry_scrable hra(nahoda, slovnik);
            games::frmHryScrableNastaveni okno(hra);
            okno.show();
            okno.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
            // With 8 chosen, the game's count shows that the key handed over the settings and did
            // not merely close the dialog.
            okno.cmbPocetPismen().setCurrentText(QStringLiteral("8"));
            // A list and a text box have different types, so one side is cast to their common base
            // to give the conditional a single type.
            QWidget& kde = zeSeznamu ? static_cast<QWidget&>(okno.cmbLimit()) : okno.txtJmeno2();
            kde.setFocus();
            ASSERT_EQ(QApplication::focusWidget(), &kde);
            QTest::keyClick(&kde, klavesa, modifikator);
            EXPECT_FALSE(okno.isVisible());
            EXPECT_EQ(okno.result(), QDialog::Accepted);
            EXPECT_EQ(hra.PocetPismen(), 8);
        }
    }
}

// In "Výměna písmenek" a letter typed anywhere goes back into the bag as its tile's click sends it; a letter
// not on the rack changes nothing. Tab comes to "Ok", where either Enter closes the dialog.
TEST_F(GameDialogs, LetterExchangeTakesATypedLetterAsItsTileClickAndEnterOnOk) {
    const QString stojan = QStringLiteral("AEQZTRS");
    const Vymena klikem = vymena(stojan, [](games::frmHryScrableVymena& okno) {
        // Q is the third tile, so its middle is 2.5 tile widths from the left and half a tile
        // down; the size is kept in twips and has to be turned into pixels.
        const double t = platform::twipsToPixels(okno.Pismenka1().velikostPolicka());
        QTest::mouseClick(&okno.Pismenka1(), Qt::LeftButton, {},
                          QPoint(static_cast<int>(2.5 * t), static_cast<int>(t / 2)));
    });
    EXPECT_EQ(klikem.stojan, QStringLiteral("AEZTRS"));
    EXPECT_TRUE(klikem.zasobnik.endsWith(u'Q'));
    EXPECT_TRUE(klikem.otevreno);
    // X is not on the rack, so this run also gives the untouched bag, against which the Q put back
    // by the click is measured.
    const Vymena nic =
        vymena(stojan, [](games::frmHryScrableVymena& okno) { QTest::keyClick(okno.windowHandle(), 'x'); });
    EXPECT_EQ(nic.stojan, stojan);
    EXPECT_EQ(nic.dlazdice, stojan);
    EXPECT_EQ(nic.zasobnik + u'Q', klikem.zasobnik);
    EXPECT_TRUE(nic.otevreno);
    // Typed on the window as it opened, on "Ok", and on the tiles after a click gave them the focus.
    const std::function<void(games::frmHryScrableVymena&)> psani[] = {
        [](games::frmHryScrableVymena& okno) { QTest::keyClick(okno.windowHandle(), 'q'); },
        [](games::frmHryScrableVymena& okno) {
            // With the focus on "Ok" the letter must still reach the rack, and a capital typed
            // with Shift must count as the same letter.
            okno.cmdOk().setFocus();
            QTest::keyClick(okno.windowHandle(), 'Q', Qt::ShiftModifier);
        },
        [](games::frmHryScrableVymena& okno) {
            // This click is there for the focus only and must hit no tile: the comparison below
            // lets nothing but Q leave the rack.
            QTest::mouseClick(&okno.Pismenka1(), Qt::LeftButton, {}, QPoint(okno.Pismenka1().width() - 2, 2));
            ASSERT_EQ(QApplication::focusWidget(), &okno.Pismenka1());
            QTest::keyClick(okno.windowHandle(), 'q');
        },
    };
    for (size_t i = 0; i < std::size(psani); ++i)
        EXPECT_TRUE(vymena(stojan, psani[i]) == klikem) << i;

    const std::pair<Qt::Key, Qt::KeyboardModifiers> klavesy[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                 {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [klavesa, modifikator] : klavesy) {
        const Vymena enterem = vymena(stojan, [&](games::frmHryScrableVymena& okno) {
            // One Tab from where the dialog opens must lead to "Ok". The rack compared below shows
            // that Enter there closes the dialog without exchanging a letter.
            QTest::keyClick(okno.windowHandle(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), &okno.cmdOk());
            QTest::keyClick(okno.windowHandle(), klavesa, modifikator);
        });
        EXPECT_FALSE(enterem.otevreno) << klavesa;
        EXPECT_EQ(enterem.vysledek, QDialog::Accepted);
        EXPECT_EQ(enterem.stojan, stojan);
    }
}

// A letter held down in "Výměna písmenek" sends one tile of it back into the bag, not one for each repeat,
// however many of that letter the rack holds; the dialog stays open for the next choice.
TEST_F(GameDialogs, AHeldLetterExchangesOneTile) {
    // With three A's on the rack, every repeat of the held key would find another one to send
    // back, so a second exchange would show as a shorter rack.
    const QString stojan = QStringLiteral("AAAEQRS");
    // A run without any action gives the bag as it starts out; the held key may add exactly one A
    // to its end.
    const Vymena nic = vymena(stojan, [](games::frmHryScrableVymena&) {});
    const Vymena drzenim =
        vymena(stojan, [](games::frmHryScrableVymena&) { testsupport::drzKlavesu(Qt::Key_A); });
    EXPECT_EQ(drzenim.stojan, QStringLiteral("AAEQRS"));
    EXPECT_EQ(drzenim.dlazdice, QStringLiteral("AAEQRS"));
    EXPECT_EQ(drzenim.zasobnik, nic.zasobnik + u'A');
    EXPECT_TRUE(drzenim.otevreno);
}

} // namespace
