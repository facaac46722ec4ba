// The windows that users and their settings open: the login window, the password prompt, the new-user
// window, the password change and the settings window. They are reached through this interface so that
// the user model runs without widgets; the window layer installs the real ones, tests install fakes. Each
// window is modal and returns when it is closed.
#pragma once

class C_User;
class cDB_User_vypis;

class OknaUzivatele {
public:
    virtual ~OknaUzivatele() = default;
    // "Přihlášení": logs the chosen user into the given object, or leaves it as it is when closed.
    virtual void Prihlaseni(C_User& uzivatel) = 0;
    // "Zadejte Heslo": Ok hands the typed text to the user's VkladaneHeslo; Esc leaves it.
    virtual void ZadejHeslo(C_User& uzivatel) = 0;
    // "Vytvoření nového uživatele": creates the user through the list's Vytvorit.
    virtual void VytvoreniUzivatele(cDB_User_vypis& uzivatele) = 0;
    // "Změna hesla" of the user.
    virtual void ZmenaHesla(C_User& uzivatel) = 0;
    // "Nastavení programu" of the user.
    virtual void Nastaveni(C_User& uzivatel) = 0;
};

// The installed windows; throws std::logic_error when none are installed.
OknaUzivatele& oknaUzivatele();
// Installs the windows (none with nullptr) and returns the ones installed before.
OknaUzivatele* nastavOknaUzivatele(OknaUzivatele* okna);
