// "Zadejte Heslo": the password prompt of the password check. Ok, or Enter in the box, hands the typed
// text to the user and closes the window; Esc closes it without handing anything over.
#pragma once

#include <QDialog>

class C_User;
class QLineEdit;

namespace controls {
class ButtonW;
}

class frmUserHeslo : public QDialog {
    Q_OBJECT
public:
    explicit frmUserHeslo(C_User& uzivatel, QWidget* parent = nullptr);

    QLineEdit& txtHeslo() { return *m_txtHeslo; }
    controls::ButtonW& cmdOk() { return *m_cmdOk; }

private:
    void potvrd();

    C_User& m_uzivatel;
    QLineEdit* m_txtHeslo;
    controls::ButtonW* m_cmdOk;
};
