/*
 * Lays out the password prompt and passes the typed text on without judging it: no comparison
 * happens here.
 */
#include "core/windows/frm_user_heslo.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "ui/controls/button_w.h"

#include <QLineEdit>

frmUserHeslo::frmUserHeslo(C_User& uzivatel, QWidget* parent) : QDialog(parent), m_uzivatel(uzivatel) {
    okna::pripravDialog(*this, QStringLiteral("Zadejte Heslo"), 5820, 1455, okna::Pozadi::SkinMale);
    okna::popisek(this, QStringLiteral("Zadejte heslo:"), 120, 60, 3000, 375, 14.25);
    m_txtHeslo = okna::policko(this, 120, 480, 3840, 435, true, 14.25);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 4080, 390);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmUserHeslo::potvrd);
    m_txtHeslo->setFocus();
}

void frmUserHeslo::potvrd() {
    // Handed over before accept() ends the dialog, so the text is already with the user when a
    // waiting caller continues.
    m_uzivatel.VkladaneHeslo(m_txtHeslo->text());
    accept();
}
