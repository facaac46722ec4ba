// The real windows of the user model and the file service: the login, password, new-user, password
// change and settings windows, and the three choosers. The program installs them once, before start-up.
#pragma once

#include "core/media_objects.h"
#include "core/okna_uzivatele.h"

namespace okna {

class OknaJadra final : public OknaUzivatele, public VyberySouboru {
public:
    void Prihlaseni(C_User& uzivatel) override;
    void ZadejHeslo(C_User& uzivatel) override;
    void VytvoreniUzivatele(cDB_User_vypis& uzivatele) override;
    void ZmenaHesla(C_User& uzivatel) override;
    void Nastaveni(C_User& uzivatel) override;

    QString VyberMedium(int typ, const QStringList& slozky, const QString& predvybrany) override;
    QString VyberSoubor() override;
    QString VyberSlozku() override;
};

// Installs the windows as the user windows and as the file service's choosers; again does nothing.
void NainstalujOkna();

} // namespace okna
