#include "core/windows/frm_prihlaseni.h"

#include "core/c_user.h"
#include "core/ceske_formaty.h"
#include "core/windows/dialog_okna.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "ui/list/prehled.h"

frmPrihlaseni::frmPrihlaseni(C_User& uzivatel, QWidget* parent) : QDialog(parent), m_uzivatel(uzivatel) {
    okna::pripravDialog(*this, QStringLiteral("Přihlášení"), 6645, 5070, okna::Pozadi::Bile, false);
    m_prehled = new Prehled(this);
    okna::umisti(*m_prehled, 120, 120, 6405, 3960);
    m_cmdPridat = okna::tlacitko(this, QStringLiteral("Přidat uživatele"), 120, 4260, 1650);
    m_cmdPrihlasit = okna::tlacitko(this, QStringLiteral("Přihlásit"), 4950, 4260);

    m_prehled->setNicNenalezeno(kPrazdnySeznam);
    m_prehled->Seznam(&m_uzivatele);
    m_prehled->FormatovaniSlupce().NactiVypisUzivatelu();
    m_prehled->ZobrazPrehled(0);

    connect(m_cmdPridat, &controls::ButtonW::Click, this, &frmPrihlaseni::pridat);
    connect(m_cmdPrihlasit, &controls::ButtonW::Click, this, &frmPrihlaseni::prihlasit);
    connect(m_prehled, &Prehled::Spusteni, this, &frmPrihlaseni::prihlasit);
}

void frmPrihlaseni::pridat() {
    m_uzivatele.Pridat();
    m_prehled->ZobrazPrehled(0);
}

void frmPrihlaseni::prihlasit() {
    if (m_uzivatele.Count() == 0)
        return;
    C_User* vybrany = m_uzivatele.Item(m_prehled->ListIndex());
    if (!vybrany || !vybrany->KontrolaHesla())
        return;
    // The date of this login is stored first: when it cannot be, nobody is logged in and the window stays.
    if (!vybrany->SetVlastnost(23, 2, Main_hlavni::KratkeDatum(platform::clock().now().date()), true))
        return;
    m_uzivatel.Login(vybrany->GetId());
    accept();
}
