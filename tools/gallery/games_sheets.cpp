/*
 * Draws the games page and a board played through two turns, then the game's dialogs and the
 * letter tiles, on three sheets. The page and the board are grabbed from the program's main frame
 * and share one test object. The board's letters are laid partly through the engine and partly by
 * mouse events, and the window's rack is refilled from the engine in between. The dialogs use a
 * separate game that is never started, and the tiles need no game at all. User, window size and
 * start flag are set before the frame is first used.
 */
#include "games_sheets.h"

#include "app/frm_main.h"
#include "app/startup.h"
#include "contact_sheet.h"
#include "core/c_user.h"
#include "games/c_hry_scrable.h"
#include "games/okna_her.h"
#include "games/windows/frm_hry_scrable.h"
#include "games/windows/frm_hry_scrable_nastaveni.h"
#include "games/windows/frm_hry_scrable_stridani.h"
#include "games/windows/frm_hry_scrable_vymena.h"
#include "learning/c_zkouseni.h"
#include "platform/numerics.h"
#include "platform/random_source.h"
#include "program_copy.h"
#include "ui/controls/pismenka.h"
#include "ui/controls/my_timer.h"
#include "ui/controls/start_flag.h"
#include "vocabulary/mdb_existence.h"
#include "windows/hlavni_stranka.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace gallery {
namespace {

// Drawn unscaled from the top left corner, so whatever reaches beyond the cell is cut off.
void copyInto(QImage& cell, const QImage& window) {
    QPainter(&cell).drawImage(0, 0, window);
}

// The board as the program shows it; the dialogs between turns are drawn on their own cells instead.
class GalleryGameWindows final : public games::OknaHer {
public:
    void Otazkovac(games::C_otazkovac&) override {}
    void ObesenecNastaveni(games::c_hry_obesenec&) override {}
    void Obesenec(games::c_hry_obesenec&) override {}
    void KrizovkaNastaveni(games::c_hry_Krizovka&) override {}
    void Krizovka(games::c_hry_Krizovka&) override {}
    void ScrableNastaveni(games::C_hry_scrable&) override {}
    // The window takes ownership of the game here, so the game must come from new and nobody else
    // may delete it. The window itself is left to the caller, who finds it in deska.
    void ScrableDeska(games::C_hry_scrable& hra) override {
        deska = new games::frmHryScrable;
        deska->Scrable(std::unique_ptr<games::C_hry_scrable>(&hra));
    }
    void ScrableVymena(games::C_hry_scrable&) override {}
    void ScrableStridani(games::C_hry_scrable&) override {}
    void KrabiceNastaveni(games::c_hry_cojevkrabici&) override {}
    void Krabice(games::c_hry_cojevkrabici&) override {}
    void PromenyNastaveni(games::C_hry_Promeny&) override {}
    void Promeny(games::C_hry_Promeny&) override {}

    // Stays null until a game asks for its board; saveBoard tests it to learn whether the start
    // worked.
    games::frmHryScrable* deska = nullptr;
};

// A mouse event at a point of the widget, with the left button held or not.
void mys(QWidget& widget, QEvent::Type typ, QPoint bod, bool drzeno) {
    // A move names no button as its cause, yet still reports the left one as held, which is what
    // makes it a drag.
    QMouseEvent udalost(typ, bod, widget.mapToGlobal(bod),
                        typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                        drzeno ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &udalost);
}

// The middle of a tile counted from 0, with tiles as wide as they are high: for tiles of 40
// pixels, index 2 gives (100, 20).
QPoint stredDlazdice(const controls::Pismenka& pismenka, int index) {
    const double t = platform::twipsToPixels(pismenka.velikostPolicka());
    return {static_cast<int>((index + 0.5) * t), static_cast<int>(t / 2)};
}

// The rack's letter of the word's square (x, y) on the board, laid through the engine.
void poloz(games::C_hry_scrable& hra, const QString& slovo, int x, int y, bool svisle) {
    for (qsizetype i = 0; i < slovo.size(); ++i) {
        const int px = svisle ? x : x + static_cast<int>(i);
        const int py = svisle ? y + static_cast<int>(i) : y;
        // Squares scored in an earlier turn are left alone. So a longer word can be laid from the
        // start of one already on the board, and only the squares not yet scored are written.
        if (!hra.JeVyhodnoceny(px, py))
            hra.ZapisPismenko(slovo.mid(i, 1), px, py);
    }
}

bool saveBoard(ContactSheet& sheet, C_zkouseni& zkouseni) {
    const QSize size(1100, 700);
    GalleryGameWindows okna;
    const games::ScopedOknaHer instalace(okna);
    // The first draw is the centre vowel: 0 picks "A".
    platform::FixedRandom nahoda({0.0, 0.3, 0.6, 0.1, 0.8, 0.45, 0.2, 0.95, 0.55, 0.7});
    auto* hra = new games::C_hry_scrable(nahoda, MDB_Existence::ExistujeSlovo);
    hra->Zkouseni(&zkouseni);
    hra->setPocetPismen(7);
    hra->NastavPocetHracu(2);
    hra->NastavJmenaHracu(QStringLiteral("Kateřina"), 0);
    hra->NastavJmenaHracu(QStringLiteral("Jiří"), 1);
    hra->setTimeLimit(60);
    // The start is what leads to ScrableDeska, so names, rack size and time limit are set before
    // it. From here on the board window owns the game, and hra is valid only as long as that
    // window lives.
    hra->Spustit();
    if (!okna.deska)
        return false;
    games::frmHryScrable& deska = *okna.deska;
    // Pending events are handled first, so that repaints still waiting reach the grabbed frame.
    const auto snimek = [&](const QString& popis) {
        QApplication::processEvents();
        const QImage frame = grabFrame();
        sheet.add(popis, size, [&](QImage& cell) { copyInto(cell, frame); });
    };

    hra->PodvodSPismenky(QStringLiteral("CTSQROE"));
    // The rack's letters are changed in the engine, so the control in the window has to be given
    // them again, here and after each word laid through the engine.
    deska.Pismenka().setPismenka(hra->ZobrazPismenkaAktualnihoHrace());
    poloz(*hra, QStringLiteral("CAT"), 5, 6, false);
    deska.Pismenka().setPismenka(hra->ZobrazPismenkaAktualnihoHrace());
    // The ticks are emitted by hand: the time bar moves on by 25 steps without any waiting.
    for (int tik = 0; tik < 25; ++tik)
        Q_EMIT deska.MyTimer1().Tick();
    // "R" lifted from the rack and held over the square below the "A".
    controls::Pismenka& stojan = deska.Pismenka();
    mys(stojan, QEvent::MouseButtonPress, stredDlazdice(stojan, 2), true);
    const double policko = deska.velikostPolicka();
    // Board positions are in twips, offset by 200 both ways. The factors 6.5 and 7.5 hit the
    // middle of column 6, row 7, counted from 0; with squares of 600 twips the point is (4100,
    // 4700).
    const QPoint nadDeskou(platform::twipsToPixels(200 + 6.5 * policko), platform::twipsToPixels(200 + 7.5 * policko));
    const QPoint globalne = deska.PicDeska().mapToGlobal(nadDeskou);
    // Qt sends moves and the release to the widget that took the press. The events therefore go to
    // the rack, with the board point converted to the rack's coordinates, even though it lies
    // outside the rack.
    mys(stojan, QEvent::MouseMove, stojan.mapFromGlobal(globalne), true);
    snimek(QStringLiteral("laying: COT on the board, an R in hand over the board, the time bar at 60 %"));
    // The release comes after the grab, because the picture has to show the letter still in hand.
    mys(stojan, QEvent::MouseButtonRelease, stojan.mapFromGlobal(globalne), false);

    deska.KonecTahu();
    snimek(QStringLiteral("evaluated: the words found with their points, the totals, the record label"));

    // The turn must pass on before the next rack is set, since the rack is read back for the
    // current player.
    deska.Pokracovat();
    hra->PodvodSPismenky(QStringLiteral("SQDOGEN"));
    deska.Pismenka().setPismenka(hra->ZobrazPismenkaAktualnihoHrace());
    poloz(*hra, QStringLiteral("CATS"), 5, 6, false);
    poloz(*hra, QStringLiteral("SQ"), 8, 6, true);
    deska.KonecTahu();
    snimek(QStringLiteral("the second player: the wrong SQ spoils COTS"));
    // Deletes the game along with its window, so hra must not be used after this.
    delete &deska;
    return true;
}

bool saveGamesPage(ContactSheet& sheet, C_zkouseni& zkouseni) {
    windows::HlavniStranka* stranka = windows::OtevriStranku(5, zkouseni);
    if (!stranka)
        return false;
    QApplication::processEvents();
    const QImage frame = grabFrame();
    sheet.add(app::frmmain().windowTitle(), frame.size(), [&](QImage& cell) { copyInto(cell, frame); });
    // The page is removed before saveBoard grabs the same frame for the board.
    delete stranka;
    return true;
}

void saveDialogs(ContactSheet& sheet) {
    platform::FixedRandom nahoda({0.25});
    // A game of its own on the stack, with a word check that accepts everything. It is never
    // started, so no board window takes ownership of it.
    games::C_hry_scrable hra(nahoda, [](const QString&) { return true; });
    hra.setPocetPismen(7);
    hra.NastavPocetHracu(2);
    hra.NastavJmenaHracu(QStringLiteral("Kateřina"), 0);
    hra.NastavJmenaHracu(QStringLiteral("Jiří"), 1);
    {
        games::frmHryScrableNastaveni okno(hra);
        addDialog(sheet, QStringLiteral("RazeDiverer - nastavení"), okno);
    }
    hra.PodvodSPismenky(QStringLiteral("AEQZTRS"));
    {
        games::frmHryScrableVymena okno(hra);
        okno.show();
        // Tile 2 of "AEQZTRS" is the Q. The window is shown before the click so that its controls
        // are laid out when the event arrives.
        QTest::mouseClick(&okno.Pismenka1(), Qt::LeftButton, {}, stredDlazdice(okno.Pismenka1(), 2));
        addDialog(sheet, QStringLiteral("Výměna písmenek, after the Q went back"), okno);
    }
    {
        games::frmHryScrableStridani okno(hra);
        addDialog(sheet, QStringLiteral("the player-change dialog"), okno);
    }
}

void saveTiles(ContactSheet& sheet) {
    const auto radek = [&](const QString& popis, const QString& pismena,
                           const std::function<void(controls::Pismenka&)>& nastav) {
        // Each row gets a fresh control, so no state carries over from the row before. The letters
        // are set before nastav runs, because hover and selection refer to tiles that must already
        // be there.
        controls::Pismenka pismenka;
        // At 15 twips to the pixel this is 385 by 41 pixels, which fits the sheet's columns of
        // 400.
        pismenka.resize(platform::twipsToPixels(5775), platform::twipsToPixels(615));
        pismenka.setPismenka(pismena);
        nastav(pismenka);
        sheet.add(popis, pismenka.size(), [&](QImage& cell) { cell = grabShown(pismenka); });
    };
    radek(QStringLiteral("neutral, with an empty tile and a gap"), QStringLiteral("SLOV_ O"),
          [](controls::Pismenka&) {});
    radek(QStringLiteral("the pointer over the third tile"), QStringLiteral("SLOVÍČKO"), [](controls::Pismenka& p) {
        mys(p, QEvent::MouseMove, stredDlazdice(p, 2), false);
    });
    radek(QStringLiteral("B and A selected, shown less"), QStringLiteral("ABECEDA"), [](controls::Pismenka& p) {
        p.setZobrazitMinVybrane(false);
        p.setStisknuta(QStringLiteral("ba"));
    });
    radek(QStringLiteral("all right"), QStringLiteral("CORRECT"), [](controls::Pismenka& p) {
        p.setVsechnoSpravne(true);
    });
    radek(QStringLiteral("12 letters shrink to fit"), QStringLiteral("ABCDEFGHIJKL"), [](controls::Pismenka&) {});
}

} // namespace

bool saveGamesSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    if (!copy.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    Uzivatel().SetVlastnost(39, 0, false);
    // The sizes are stored in twips, 1100 * 15 = 16500 and 700 * 15 = 10500, and match the cell of
    // 1100 by 700 that saveBoard uses. They are set before the frame is opened.
    Uzivatel().SetVlastnost(40, 1, 1100 * 15);
    Uzivatel().SetVlastnost(41, 1, 700 * 15);
    controls::NastavStartDokoncen(true);

    ContactSheet stranky(QStringLiteral("Games page and the RazeDiverer board"), 2 * 1100 + 40);
    C_zkouseni zkouseni;
    const bool ok = saveGamesPage(stranky, zkouseni) && saveBoard(stranky, zkouseni);
    // Comes before the test of ok, so the frame is released after a failure too.
    app::uvolniOknaStartu();
    if (!ok)
        return false;
    ContactSheet dialogy(QStringLiteral("RazeDiverer dialogs"), 1400);
    saveDialogs(dialogy);
    ContactSheet dlazdice(QStringLiteral("Letter tiles, twice the size"), 2 * 400 + 40, 2);
    saveTiles(dlazdice);
    // The sheets are saved in turn, and the first failure stops the ones after it.
    return stranky.save(QDir(folder).filePath(QStringLiteral("window_games.png"))) &&
           dialogy.save(QDir(folder).filePath(QStringLiteral("window_games_dialogs.png"))) &&
           dlazdice.save(QDir(folder).filePath(QStringLiteral("control_letter_tiles.png")));
}

} // namespace gallery
