// "Přihlášení", the login window: the list of stored users, "Přidat uživatele" and "Přihlásit". A login
// checks the chosen user's password, logs that user into the given object and stores the day of the
// login (setting 23). Esc or the close button leave without a login. With nobody stored the focus starts on
// "Přidat uživatele"; a user just created is chosen and gets the focus, so that Enter logs them in.
#pragma once

#include "core/cdb_user_vypis.h"

#include <QDialog>

class C_User;
class Prehled;

namespace controls {
class ButtonW;
}

class frmPrihlaseni : public QDialog {
    Q_OBJECT
public:
    static inline const QString kPrazdnySeznam =
        QStringLiteral("Uživatele vytvoříte kliknutím na Přidat uživatele");

    explicit frmPrihlaseni(C_User& uzivatel, QWidget* parent = nullptr);

    Prehled& Prehled1() { return *m_prehled; }
    controls::ButtonW& cmdPridat() { return *m_cmdPridat; }
    controls::ButtonW& cmdPrihlasit() { return *m_cmdPrihlasit; }
    cDB_User_vypis& uzivatele() { return m_uzivatele; }

private:
    void pridat();
    void prihlasit();

    C_User& m_uzivatel;
    cDB_User_vypis m_uzivatele;
    Prehled* m_prehled;
    controls::ButtonW* m_cmdPridat;
    controls::ButtonW* m_cmdPrihlasit;
};
