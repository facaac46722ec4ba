/*
 * Plays Hangman and X-Word with simulated keys and clicks and draws their windows, then the games'
 * message box with four pictures. The games open their windows through an installed set of
 * scripted ones, whose callbacks build the real window, play in it and draw it while the game's
 * own call is running. Both games draw on one word collection loaded from the program copy, and
 * the crosswords may add words to it. The three sheets are saved together at the end, and the
 * first failed save stops the rest.
 */
#include "word_game_sheets.h"

#include "contact_sheet.h"
#include "core/c_user.h"
#include "games/c_hry_krizovka.h"
#include "games/c_hry_obesenec.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "games/c_otazkovac.h"
#include "games/windows/frm_hry_krizovka.h"
#include "games/windows/frm_hry_krizovka_nastaveni.h"
#include "games/windows/frm_hry_obesenec.h"
#include "games/windows/frm_hry_obesenec_nastaveni.h"
#include "games/windows/frm_otazkovac.h"
#include "learning/c_zkouseni.h"
#include "platform/drawing/surface_widget.h"
#include "platform/program_folder.h"
#include "program_copy.h"
#include "support/scripted_game_windows.h"
#include "ui/builtin/gallows_pictures.h"
#include "ui/controls/button_w.h"
#include "ui/controls/icon_area.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <QDir>
#include <QPainter>
#include <QTest>

namespace gallery {
namespace {

// Types every letter of the word, or wrong letters until the puzzle is lost.
void dohraj(games::frmHryObesenec& okno, bool vyhra) {
    // The secret is lowered because the loop below compares it with the letters a to z.
    const QString tajenka = okno.kolo().Tajenka().toLower();
    // Types the letters whose presence in the secret equals vyhra: for "dog" a win types d, g and
    // o, a loss a, b, c, e and so on. The end of the round is checked before each key, so no key
    // reaches a finished puzzle.
    for (QChar z = u'a'; !okno.kolo().Konec() && z <= u'z'; z = QChar(z.unicode() + 1))
        if (tajenka.contains(z) == vyhra)
            QTest::keyClick(&okno, z.toLatin1());
}

void saveHangman(ContactSheet& sheet, C_slovicko_kolekce& slova) {
    testsupport::ScriptedOknaHer okna;
    // Declared after okna, so the scripted windows outlive their installation.
    const games::ScopedOknaHer instalace(okna);
    games::C_otazkovac otazkovac;
    // Expects game.dat in the program folder; saveWordGameSheets lays it into the copy before this
    // runs.
    games::c_Hry_skupiny_slovicek skupiny(
        QDir(platform::programFolder()).filePath(QStringLiteral("game.dat")));
    games::c_hry_obesenec obesenec(otazkovac, skupiny);
    obesenec.setKolekce(&slova);
    obesenec.setSpustenoZHer(true);
    {
        games::frmHryObesenecNastaveni okno(obesenec);
        addDialog(sheet, QStringLiteral("Hangman - nastavení"), okno);
    }
    // Set after the settings dialog has been drawn, so that picture shows the value from before.
    obesenec.setPocetChyb(9);
    // Called from within SpustnekonecneZkouseni below, so the whole series is played before that
    // call returns.
    okna.obesenec = [&](games::c_hry_obesenec& o) {
        games::frmHryObesenec okno;
        okno.Obesenec(o);
        okno.Vycisti();
        okno.show();
        // The words are a random sample, so how many of these letters are wrong differs from run
        // to run; the caption reads the number from the round.
        QTest::keyClicks(&okno, QStringLiteral("eaxzq"));
        addDialog(
            sheet,
            QStringLiteral("mid-puzzle: E, A, X, Z and Q tried, %1 of them wrong").arg(okno.kolo().Chyby()),
            okno);
        // Three solved and two failed puzzles; the second failure is drawn as the user sees it.
        for (const bool vyhra : {true, true, false, true, false}) {
            // The first pass finishes the puzzle begun above, with its five letters already tried.
            // The window is shown again because it may just have been drawn for the sheet.
            okno.show();
            dohraj(okno, vyhra);
            if (!vyhra && okno.neuspesne() == 2)
                addDialog(sheet, QStringLiteral("lost: the hanged man, \"Špatně\" and the whole word"), okno);
            okno.show();
            // Moves on to the next puzzle, so after the fifth pass a sixth one stands open under
            // the counts of three solved and two failed.
            QTest::mouseClick(&okno.cmdPokracovat(), Qt::LeftButton);
        }
        addDialog(sheet, QStringLiteral("the next puzzle with 3 flowers and 2 crosses"), okno);
    };
    obesenec.SpustnekonecneZkouseni();
    sheet.heading(QStringLiteral("The ten gallows stages on white"));
    for (int stupen = 0; stupen < vestavene::kStupnuSibenice; ++stupen) {
        const QImage obrazek = vestavene::stupenSibenice(stupen);
        sheet.add(QString::number(stupen), obrazek.size(), [&](QImage& cell) {
            // The white ground comes first, so that it shows wherever the picture is transparent.
            cell.fill(Qt::white);
            QPainter(&cell).drawImage(0, 0, obrazek);
        });
    }
}

void saveMessageBoxes(ContactSheet& sheet) {
    games::C_otazkovac otazkovac;
    struct Box {
        int32_t obrazek, moznost;
        const char* text;
        const char* titulek;
    };
    for (const Box& b :
         {Box{2, 0, "Chcete hrát znovu?", "Otázka"}, Box{4, 1, "Nový rekord!", "Rekord"},
          Box{5, 1, "Gratulujeme k vítězství!", "Výhra"}, Box{6, 1, "Nevadí, snad příště...", "Prohra"}}) {
        // One question object serves all the boxes. All four values are set on each pass, before
        // the window is built from them, so nothing remains from the box before.
        otazkovac.setObrazek(b.obrazek);
        otazkovac.setMoznost(b.moznost);
        otazkovac.setText(QString::fromUtf8(b.text));
        otazkovac.setTitulek(QString::fromUtf8(b.titulek));
        games::frmOtazkovac okno(otazkovac);
        addDialog(sheet, QStringLiteral("picture %1").arg(b.obrazek), okno);
    }
}

// The word of the collection with this English, added when the collection lacks it.
C_slovicko& slovo(C_slovicko_kolekce& slova, const QString& anglicky, const QString& cesky) {
    // The English text must match exactly, capitals included; the first match wins.
    for (int16_t i = 0; i < slova.Count(); ++i)
        if (slova.Item(i)->Anglicky() == anglicky)
            return *slova.Item(i);
    // The number grows with the collection: at 200 words the new one gets 9000200 and the next
    // 9000201. The collection keeps the word, and the caller gets a reference to it.
    C_slovicko* s = slova.Add(9000000 + slova.Count());
    s->SetAnglicky(anglicky);
    s->SetCesky(cesky);
    return *s;
}

void saveCrosswords(ContactSheet& sheet, C_zkouseni& zkouseni) {
    testsupport::ScriptedOknaHer okna;
    const games::ScopedOknaHer instalace(okna);
    games::c_hry_Krizovka krizovka;
    krizovka.setZkouseni(&zkouseni);
    krizovka.setZobrazitCesky(true);
    krizovka.setZobrazitVysvetleni(true);
    krizovka.setZobrazitObrazek(true);
    {
        games::frmHryKrizovkaNastaveni okno(krizovka);
        addDialog(sheet, QStringLiteral("X-Word nastavení"), okno);
    }
    C_slovicko_kolekce& slova = zkouseni.Kolekce_slovicek();
    // Runs inside Zobraz, once the secret word has been set.
    okna.krizovka = [&](games::c_hry_Krizovka& k) {
        games::frmHryKrizovka okno;
        okno.Krizovka(k);
        okno.show();
        // Typing the whole first word carries the cursor on, so "xy" lands in the second row
        // without a click between.
        QTest::keyClicks(&okno.picv(), k.SlovoVKrizovce(0)->Anglicky());
        QTest::keyClicks(&okno.picv(), QStringLiteral("xy"));
        // Rows count from 0 here, so 3 is the row that the caption calls row 4.
        QTest::mouseMove(&okno.picv(), okno.stredBunky(3, 14));
        addDialog(sheet, QStringLiteral("typing: row 1 right, row 2 begun, the mouse over row 4"), okno);
        okno.show();
        QTest::mouseClick(&okno.cmdVyhodnotit(), Qt::LeftButton);
        // The cursor was left in the second row by the typing; one step up brings it to row 1,
        // whose English the caption promises.
        QTest::keyClick(&okno.picv(), Qt::Key_Up);
        addDialog(sheet, QStringLiteral("evaluated: right and wrong cells, the English of row 1"), okno);
        okno.show();
        QTest::mouseClick(&okno.cmdZobrazit(), Qt::LeftButton);
        QTest::mouseClick(&okno.cmdTajenka(), Qt::LeftButton);
        addDialog(sheet, QStringLiteral("the solution, the secret word in the legend"), okno);
    };
    // The sample may lack "garden", in which case slovo adds it.
    krizovka.setTajenka(&slovo(slova, QStringLiteral("garden"), QStringLiteral("zahrada")));
    krizovka.Zobraz();

    QString popis;
    // Replaces the playing callback with one that just draws. It reads popis by reference, so the
    // caption has to be set before each Zobraz.
    okna.krizovka = [&](games::c_hry_Krizovka& k) {
        games::frmHryKrizovka okno;
        okno.Krizovka(k);
        addDialog(sheet, popis, okno);
    };
    popis = QStringLiteral("\"café\": É, which no word holds, stands in the secret column");
    krizovka.setTajenka(&slovo(slova, QStringLiteral("café"), QStringLiteral("kavárna")));
    krizovka.Zobraz();
    popis = QStringLiteral("a secret word of 20 letters: the window grows");
    krizovka.setTajenka(
        &slovo(slova, QStringLiteral("internationalisation"), QStringLiteral("internacionalizace")));
    krizovka.Zobraz();
}

} // namespace

bool saveWordGameSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    // game.dat is copied once the copy is open, and without it no sheet is drawn.
    if (!copy.open() || !QFile::copy(QDir(programFolder).filePath(QStringLiteral("game.dat")),
                                     QDir(copy.path()).filePath(QStringLiteral("game.dat"))))
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    C_zkouseni zkouseni;
    C_slovicko_kolekce& slova = zkouseni.Kolekce_slovicek();
    // A random sample of the vocabulary, as the games page draws it.
    slova.SetLimit(200);
    slova.SetRaditPodle(5);
    // The limit and the order have to be set before the loading that they govern.
    slova.NactiVse();

    ContactSheet obesenec(QStringLiteral("Hangman"), 2 * 760 + 40);
    saveHangman(obesenec, slova);
    ContactSheet boxy(QStringLiteral("The games' message box"), 2 * 580 + 40);
    saveMessageBoxes(boxy);
    ContactSheet krizovky(QStringLiteral("X-Word"), 2 * 990 + 40);
    // Runs after Hangman, which therefore plays with the loaded sample alone, before slovo adds
    // its words to the shared collection.
    saveCrosswords(krizovky, zkouseni);
    return obesenec.save(QDir(folder).filePath(QStringLiteral("window_hangman.png"))) &&
           boxy.save(QDir(folder).filePath(QStringLiteral("window_games_message_box.png"))) &&
           krizovky.save(QDir(folder).filePath(QStringLiteral("window_xword.png")));
}

} // namespace gallery
