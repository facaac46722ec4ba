// "Vytvoření nového uživatele": name, password twice and picture of a new user. "Vytvořit" checks the
// name's length and that both passwords agree, then creates the user through the list and closes.
#pragma once

#include <QDialog>

class cDB_User_vypis;
class QLabel;
class QLineEdit;

namespace controls {
class ButtonW;
}

class frmUserCreate : public QDialog {
    Q_OBJECT
public:
    explicit frmUserCreate(cDB_User_vypis& uzivatele, QWidget* parent = nullptr);

    QLineEdit& Text1() { return *m_jmeno; }
    QLineEdit& txtHeslo() { return *m_heslo; }
    QLineEdit& txtHeslo2() { return *m_heslo2; }
    QLineEdit& txtObr() { return *m_obr; }
    controls::ButtonW& cmdObrazek() { return *m_cmdObrazek; }
    controls::ButtonW& cmdVytvorit() { return *m_cmdVytvorit; }

private:
    void vyberObrazek();
    void ukazObrazek();
    void vytvorit();

    cDB_User_vypis& m_uzivatele;
    QLineEdit* m_jmeno;
    QLineEdit* m_heslo;
    QLineEdit* m_heslo2;
    QLineEdit* m_obr;
    QLabel* m_nahled;
    controls::ButtonW* m_cmdObrazek;
    controls::ButtonW* m_cmdVytvorit;
};
