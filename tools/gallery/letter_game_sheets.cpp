/*
 * Plays two word games with synthetic key presses and mouse clicks and captures their windows at
 * chosen moments, one PNG sheet per game. The database copy is opened and the default user logged
 * in before either game object is built. The game object outlives its windows and carries the
 * words, time and record from one to the next, so its setters run between windows.
 */
#include "letter_game_sheets.h"

#include "contact_sheet.h"
#include "core/c_user.h"
#include "games/c_hry_cojevkrabici.h"
#include "games/c_hry_promeny.h"
#include "games/windows/frm_hry_krabice.h"
#include "games/windows/frm_hry_krabice_nastaveni.h"
#include "games/windows/frm_hry_promeny.h"
#include "games/windows/frm_hry_promeny_konec.h"
#include "games/windows/frm_hry_promeny_nastaveni.h"
#include "games/windows/pismenka_promeny.h"
#include "program_copy.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_timer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace gallery {
namespace {

// Typed letter by letter and confirmed with Return, the word passes through the window's own key
// handling just as a player's word would.
void vloz(games::frmHryKrabice& okno, const QString& slovo) {
    QTest::keyClicks(&okno.txtVstup(), slovo);
    QTest::keyClick(&okno.txtVstup(), Qt::Key_Return);
}

void saveWordBox(ContactSheet& sheet) {
    games::c_hry_cojevkrabici krabice;
    {
        games::frmHryKrabiceNastaveni okno(krabice);
        okno.show();
        QTest::keyClicks(&okno.txtSlovo(), QStringLiteral("computer"));
        okno.cmbCas().setCurrentIndex(2);
        addDialog(sheet, QStringLiteral("Zuvu'd er o Rizo? - nastavení, computer typed"), okno);
    }
    // The word typed in the settings window is replaced here. Word and time are set before the
    // record is read and before the playing window is built on the same object.
    krabice.setSlovo(QStringLiteral("supermarket"));
    krabice.setPocetSekund(120);
    krabice.NactiRekord();
    {
        games::frmHryKrabice okno(krabice);
        okno.show();
        for (const char* s : {"super", "market", "ram", "steam", "pekrm"})
            vloz(okno, QString::fromUtf8(s));
        QTest::keyClicks(&okno.txtVstup(), QStringLiteral("mood"));
        QTest::keyClick(&okno.txtVstup(), Qt::Key_Return);
        // Calling the timer handler directly takes 45 of the 120 seconds off without the run
        // having to wait for them.
        for (int tick = 0; tick < 45; ++tick)
            okno.MyTimer1().Tick();
        addDialog(sheet, QStringLiteral("playing, 45 s of 2 minutes gone, mood refused"), okno);
    }
    krabice.setSlovo(QStringLiteral("computer"));
    krabice.setPocetSekund(0);
    krabice.NastavRekord(QStringLiteral("Tarvenix"), 1);
    games::frmHryKrabice okno(krabice);
    okno.show();
    for (const char* s : {"top", "cute", "put", "mute", "comp", "tpo"})
        vloz(okno, QString::fromUtf8(s));
    okno.Vyhodnot();
    addDialog(sheet, QStringLiteral("evaluated: marks and a new record"), okno);
}

void saveMetamorphosis(ContactSheet& sheet) {
    games::C_hry_Promeny promeny;
    {
        games::frmHryPromenyNastaveni okno(promeny);
        okno.show();
        okno.cmbPocet().setCurrentIndex(1);
        QTest::mouseClick(&okno.cmdVyzva(), Qt::LeftButton);
        addDialog(sheet, QStringLiteral("Metamorphosis - nastavení after Výzva"), okno);
    }
    promeny.setSlovoA(QStringLiteral("dog"));
    promeny.setSlovoB(QStringLiteral("cat"));
    promeny.NastavRekord(5, QStringLiteral("Tarvenix"));
    const auto zebrik = [&](const QString& popis, const QStringList& radky, bool vyhodnotit) {
        games::frmHryPromeny okno(promeny);
        okno.show();
        // A widget receives the keyboard focus only inside the active window, so the window is
        // activated before its first row is focused.
        QApplication::setActiveWindow(&okno);
        okno.radek(1).setFocus();
        // The row count is asked again for every word, so typing goes into whichever row is last
        // by then: "dot" into the first, "c" into the one after it.
        for (const QString& slovo : radky)
            QTest::keyClicks(&okno.radek(okno.PocetRadku()), slovo);
        if (vyhodnotit)
            QTest::mouseClick(&okno.cmdVyhodnotit(), Qt::LeftButton);
        addDialog(sheet, popis, okno);
    };
    zebrik(QStringLiteral("typing the second row"), {"dot", "c"}, false);
    // From dog the rows change one letter at a time: g to t, d to c, o to a. That is three steps,
    // the count the end dialog is given below.
    zebrik(QStringLiteral("judged: success"), {"dot", "cot", "cat"}, true);
    // Both "dot" to "dat" and "dat" to "cat" change a single letter, so the word itself is what
    // fails here.
    zebrik(QStringLiteral("judged: a non-word in row 2"), {"dot", "dat", "cat"}, true);

    // The record of 5 set above is cleared first, so that the win in 3 steps counts as a new one.
    promeny.NastavRekord(games::C_hry_Promeny::kBezRekordu, QStringLiteral("?"));
    games::frmHryPromenyKonec konec(promeny);
    konec.setVyhra(true);
    konec.setPocetKroku(3);
    konec.Zobraz();
    addDialog(sheet, QStringLiteral("the end dialog, won with a new record"), konec);
}

} // namespace

bool saveLetterGameSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    if (!copy.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    ContactSheet krabice(QStringLiteral("Zuvu'd er o Rizo?"), 1400);
    saveWordBox(krabice);
    ContactSheet promeny(QStringLiteral("Metamorphosis"), 1400);
    saveMetamorphosis(promeny);
    return krabice.save(QDir(folder).filePath(QStringLiteral("window_word_box.png"))) &&
           promeny.save(QDir(folder).filePath(QStringLiteral("window_metamorphosis.png")));
}

} // namespace gallery
