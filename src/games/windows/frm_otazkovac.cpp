/*
 * Turns the state of a C_otazkovac into a window: caption, text, picture and buttons are read once
 * in the constructor. The answer travels back through the same object, which the caller reads
 * after the window closes, so that object must outlive the window.
 */
#include "games/windows/frm_otazkovac.h"

#include "core/windows/dialog_okna.h"
#include "games/c_otazkovac.h"
#include "platform/numerics.h"
#include "ui/controls/button_w.h"
#include "ui/skin/c_skiny.h"

#include <QLabel>

namespace games {
namespace {

constexpr int kSirka = 8595, kVyska = 1920, kTlacitko = 1575, kRadaTlacitek = 1200;

// Gives a null image when there is no skin or the kind has no picture; the constructor then hides
// the picture's label.
QImage obrazekDruhu(int32_t druh) {
    const C_Skiny* skin = Skiny();
    if (!skin)
        return {};
    switch (druh) {
    case C_otazkovac::kPohar:
        return skin->OtazkovacIcoCup();
    case C_otazkovac::kVyhra:
        return skin->OtazkovacIcoSibeniceVitezstvi();
    case C_otazkovac::kProhra:
        return skin->OtazkovacIcoSibeniceProhra();
    default:
        return {};
    }
}

} // namespace

frmOtazkovac::frmOtazkovac(C_otazkovac& otazkovac, QWidget* parent) : DialogBezEsc(parent), m_otazkovac(otazkovac) {
    // The null image means no skin picture, so the background stays white.
    pripravHerniOkno(*this, otazkovac.Titulek(), kSirka, kVyska, QImage());
    m_image1 = new QLabel(this);
    okna::umisti(*m_image1, 240, 120, 1500, 1125);
    m_image1->setAlignment(Qt::AlignCenter);
    m_label1 = okna::popisek(this, otazkovac.Text(), 1920, 120, 6495, 975, 20.25);
    m_label1->setWordWrap(true);
    m_cmdYes = okna::tlacitko(this, QStringLiteral("Ano"), 2280, kRadaTlacitek);
    m_cmdNo = okna::tlacitko(this, QStringLiteral("Ne"), 4080, kRadaTlacitek);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 5880, kRadaTlacitek);
    // All three buttons start hidden, and the choice below shows only those that belong to the
    // question.
    for (controls::ButtonW* b : {m_cmdYes, m_cmdNo, m_cmdOk})
        b->hide();

    const int32_t druh = otazkovac.Obrazek();
    if (druh != C_otazkovac::kPrazdny) {
        const QImage obrazek = obrazekDruhu(druh);
        m_image1->setVisible(!obrazek.isNull());
        okna::ukazObrazek(*m_image1, obrazek);
    }
    if (otazkovac.Moznost() == C_otazkovac::kOk) {
        // A lone "Ok" is moved from its place in the row to the middle: 8595 / 2 - 1575 / 2 = 4297
        // - 787 = 3510.
        okna::umisti(*m_cmdOk, kSirka / 2 - kTlacitko / 2, kRadaTlacitek, kTlacitko, 615);
        m_cmdOk->show();
    } else if (otazkovac.Moznost() == C_otazkovac::kAnoNe) {
        m_cmdYes->show();
        m_cmdNo->show();
    }
    // The answer, 1 for yes and 0 for no, is stored before the window closes. "Ok" and the close
    // box store nothing, so the object keeps the answer it had.
    connect(m_cmdYes, &controls::ButtonW::Click, this, [this] {
        m_otazkovac.setOdpoved(1);
        accept();
    });
    connect(m_cmdNo, &controls::ButtonW::Click, this, [this] {
        m_otazkovac.setOdpoved(0);
        accept();
    });
    connect(m_cmdOk, &controls::ButtonW::Click, this, &QDialog::accept);
}

} // namespace games
