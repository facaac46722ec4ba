/*
 * Copies an example sentence and its translation into two boxes and, through ok(), back again.
 * Only a reference to the sentence is held, so it has to outlive the dialog, and it stays
 * untouched until ok() runs.
 */
#include "windows/lessons/frm_slovicko_veta.h"

#include "core/windows/dialog_okna.h"
#include "ui/controls/button_w.h"
#include "vocabulary/c_slovicko_veta.h"

#include <QLineEdit>

namespace windows {

frmSlovickoVeta::frmSlovickoVeta(C_slovicko_veta& veta, QWidget* parent)
    : QDialog(parent), m_veta(veta), m_txtVeta(okna::policko(this, 120, 360, 4785, 315)),
      m_txtpreklad(okna::policko(this, 120, 960, 4770, 315)),
      m_cmdOk(okna::tlacitko(this, QStringLiteral("Ok"), 3330, 1260)) {
    okna::pripravDialog(*this, QStringLiteral("Editace příkladové věty"), 5085, 1935, okna::Pozadi::Bile);
    okna::popisek(this, QStringLiteral("Příkladová věta:"), 120, 120, 4785, 240);
    okna::popisek(this, QStringLiteral("Překlad příkladové věty"), 120, 720, 4770, 240);
    m_txtVeta->setText(veta.Veta());
    m_txtpreklad->setText(veta.Preklad());
    // The sentence, then its translation: Enter in the sentence never closes the dialog without it.
    okna::enterProchazi({m_txtVeta, m_txtpreklad});
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmSlovickoVeta::ok);
}

// An emptied box is written back as an empty text. accept() comes last, so a caller that sees the
// accepted result finds the sentence already updated.
void frmSlovickoVeta::ok() {
    m_veta.SetPreklad(m_txtpreklad->text());
    m_veta.SetVeta(m_txtVeta->text());
    accept();
}

} // namespace windows
