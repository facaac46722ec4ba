/*
 * Lets the player give up letters one at a time. A click on a tile, a key reported by the tiles
 * and a key reaching the dialog all end in Vymen, which removes the letter from the engine's rack
 * and shows what is left. Each removal takes effect at once, so closing the dialog in any way
 * keeps it.
 */
#include "games/windows/frm_hry_scrable_vymena.h"

#include "core/windows/dialog_okna.h"
#include "games/c_hry_scrable.h"
#include "ui/controls/button_w.h"
#include "ui/controls/pismenka.h"

#include <QKeyEvent>

namespace games {

namespace {
constexpr int kSirka = 6300;
constexpr int kVyska = 2700;
constexpr int kOkraj = 240;
} // namespace

frmHryScrableVymena::frmHryScrableVymena(C_hry_scrable& hra, QWidget* parent)
    : QDialog(parent), m_hra(hra), m_pismenka(new controls::Pismenka(this)),
      m_cmdOk(okna::tlacitko(this, QStringLiteral("Ok"), kSirka - 1575 - kOkraj, kVyska - 615 - kOkraj)) {
    okna::pripravDialog(*this, QStringLiteral("Výměna písmenek"), kSirka, kVyska, okna::Pozadi::Bile);
    okna::popisek(this, QStringLiteral("Vyberte písmenka, která chcete vyměnit"), kOkraj, kOkraj,
                  kSirka - 2 * kOkraj, 315);
    okna::umisti(*m_pismenka, kOkraj, 720, kSirka - 2 * kOkraj, 615);
    m_pismenka->setPismenka(m_hra.ZobrazPismenkaAktualnihoHrace());
    connect(m_pismenka, &controls::Pismenka::ClickPismeno, this, &frmHryScrableVymena::Vymen);
    // The tiles keep a letter typed after a click on them.
    connect(m_pismenka, &controls::Pismenka::KeyPress, this, [this](int kod) { Vymen(QString(QChar(kod))); });
    connect(m_cmdOk, &controls::ButtonW::Click, this, &QDialog::accept);
}

void frmHryScrableVymena::keyPressEvent(QKeyEvent* event) {
    // Only the first character is tested. Keys without a letter go on to QDialog, so Enter and Esc
    // keep their usual effect.
    if (const QString text = event->text(); !text.isEmpty() && text.at(0).isLetter()) {
        Vymen(text);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmHryScrableVymena::Vymen(const QString& pismeno) {
    // The tiles are reloaded only when the engine reports a removal; a letter it refuses leaves
    // them unchanged.
    if (m_hra.OdstranPismenko(pismeno, true))
        m_pismenka->setPismenka(m_hra.ZobrazPismenkaAktualnihoHrace());
}

} // namespace games
