/*
 * Shows a snapshot of the game between two turns. The constructor reads the names, scores and word
 * counts from the engine once and does not refresh them, so the engine must already have switched
 * to the next player when the dialog is made. Nothing is written back; the button only closes the
 * dialog.
 */
#include "games/windows/frm_hry_scrable_stridani.h"

#include "core/windows/dialog_okna.h"
#include "games/c_hry_scrable.h"
#include "ui/controls/button_w.h"

#include <QLabel>

namespace games {

namespace {
constexpr int kSirka = 6600;
constexpr int kVyska = 4200;
constexpr int kSloupec = 3000;
constexpr int kPopisek = 1200;
} // namespace

frmHryScrableStridani::frmHryScrableStridani(C_hry_scrable& hra, QWidget* parent) : QDialog(parent), m_hra(hra) {
    okna::pripravDialog(*this, QStringLiteral("RazeDiverer - střídání hráčů"), kSirka, kVyska,
                        okna::Pozadi::SkinMale);
    okna::popisek(this, QStringLiteral("Nyní na tahu:"), 300, 240, kSirka - 600, 315);
    m_lblAPlayer = okna::popisek(this, hra.ZobrazJmenoAktualnihoHrace(), 300, 540, kSirka - 600, 840, 36);
    m_lblAPlayer->setAlignment(Qt::AlignCenter);
    // Both columns are filled whatever the number of players, so the engine must answer for
    // indexes 0 and 1. The second column starts at 300 + 3000 = 3300, and its caption shows index
    // 1 as player 2.
    for (int hrac = 0; hrac < 2; ++hrac) {
        const int vlevo = 300 + hrac * kSloupec;
        okna::popisek(this, QStringLiteral("hráč %1:").arg(hrac + 1), vlevo, 1500, kSloupec - 300, 315);
        QLabel* jmeno = okna::popisek(this, hra.ZobrazJmenoHrace(hrac), vlevo, 1800, kSloupec - 300, 480, 18);
        jmeno->setFont(okna::pismo(18));
        okna::popisek(this, QStringLiteral("Skóre:"), vlevo, 2340, kPopisek, 315);
        m_lblScore[hrac] = okna::popisek(this, hra.ZobrazScoreHrace(hrac), vlevo + kPopisek, 2340, 1200, 315);
        okna::popisek(this, QStringLiteral("Počet slov:"), vlevo, 2640, kPopisek, 315);
        m_lblSlov[hrac] = okna::popisek(this, hra.ZobrazPocetSlov(hrac), vlevo + kPopisek, 2640, 1200, 315);
    }
    m_cmdPokracovat = okna::tlacitko(this, QStringLiteral("Pokračovat"), kSirka - 1575 - 300, kVyska - 615 - 240);
    connect(m_cmdPokracovat, &controls::ButtonW::Click, this, &QDialog::accept);
}

} // namespace games
