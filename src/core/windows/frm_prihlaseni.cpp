#include "core/windows/frm_prihlaseni.h"

#include "core/c_user.h"
#include "core/ceske_formaty.h"
#include "core/windows/dialog_okna.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "ui/list/prehled.h"

#include <QSet>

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
    // With nobody to log in, Enter in the list does what its hint says.
    connect(m_prehled, &Prehled::Spusteni, this, [this] {
        if (m_uzivatele.Count() == 0)
            pridat();
        else
            prihlasit();
    });
    if (m_uzivatele.Count() == 0)
        m_cmdPridat->setFocus();
}

// The user just created is the one to log in next: chosen, with the focus, so Enter logs them in.
void frmPrihlaseni::pridat() {
    QSet<int16_t> drive;
    for (int32_t i = 0; i < m_uzivatele.Count(); ++i)
        drive.insert(m_uzivatele.Item(i)->GetId());
    m_uzivatele.Pridat();
    for (int32_t i = 0; i < m_uzivatele.Count(); ++i) {
        if (!drive.contains(m_uzivatele.Item(i)->GetId())) {
            m_prehled->ZobrazPrehled(i);
            m_prehled->setFocus();
            return;
        }
    }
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
