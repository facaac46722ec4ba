/*
 * Lays out the three password boxes and, on Ok, runs two checks before the single write to the
 * user. Each failed step returns with the dialog open and the boxes still filled, so nothing is
 * stored until both checks have passed.
 */
#include "core/windows/frm_user_zmena_hesla.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"

#include <QLineEdit>

frmUserZmenaHesla::frmUserZmenaHesla(C_User& uzivatel, QWidget* parent)
    : QDialog(parent), m_uzivatel(uzivatel) {
    okna::pripravDialog(*this, QStringLiteral("Změna hesla"), 4245, 2895, okna::Pozadi::SkinMale);
    okna::popisek(this, QStringLiteral("Původní heslo:"), 120, 150, 1680, 285);
    m_puvodni = okna::policko(this, 1800, 120, 2325, 345, true);
    okna::popisek(this, QStringLiteral("Nové heslo:"), 120, 630, 1680, 285);
    m_nove = okna::policko(this, 1800, 600, 2325, 345, true);
    okna::popisek(this, QStringLiteral("Nové heslo znovu: "), 120, 1110, 1680, 285);
    m_nove2 = okna::policko(this, 1800, 1080, 2325, 345, true);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 855, 1680, 1575, 615);
    m_cmdStorno = okna::tlacitko(this, QStringLiteral("Storno"), 2550, 1680, 1575, 615);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmUserZmenaHesla::potvrd);
    // Storno goes straight to reject(), past potvrd(), so the typed texts are dropped.
    connect(m_cmdStorno, &controls::ButtonW::Click, this, &QDialog::reject);
    // The old password, then the new one twice: Ok comes only after the last box, so an Enter after the old
    // password never stores an empty new one.
    okna::enterProchazi({m_puvodni, m_nove, m_nove2});
    m_puvodni->setFocus();
}

void frmUserZmenaHesla::potvrd() {
    // Checked first, so a wrong old password is the one reported even when the new ones differ
    // too.
    if (!m_uzivatel.JeHeslo(m_puvodni->text())) {
        platform::inform(QStringLiteral("Neshoduje se původní heslo"));
        return;
    }
    if (m_nove->text() != m_nove2->text()) {
        platform::inform(QStringLiteral("Nové heslo není správně napsané dvakrát"));
        return;
    }
    // Setting 20 holds the password. The window closes only when the store reports success;
    // otherwise Ok can be pressed again.
    if (m_uzivatel.SetVlastnost(20, 2, m_nove->text(), true))
        accept();
}
