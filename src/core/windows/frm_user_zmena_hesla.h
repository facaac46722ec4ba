// "Změna hesla": the old password and the new one twice, which Enter walks in this order before it presses
// Ok. Ok stores the new password (an empty one removes it) when the old one matches and the new ones agree;
// Storno and Esc change nothing.
#pragma once

#include <QDialog>

class C_User;
class QLineEdit;

namespace controls {
class ButtonW;
}

class frmUserZmenaHesla : public QDialog {
    Q_OBJECT
public:
    explicit frmUserZmenaHesla(C_User& uzivatel, QWidget* parent = nullptr);

    C_User& aUser() { return m_uzivatel; }
    QLineEdit& txtPuvodni() { return *m_puvodni; }
    QLineEdit& txtNov() { return *m_nove; }
    QLineEdit& txtNov2() { return *m_nove2; }
    controls::ButtonW& cmdOk() { return *m_cmdOk; }
    controls::ButtonW& cmdStorno() { return *m_cmdStorno; }

private:
    void potvrd();

    C_User& m_uzivatel;
    QLineEdit* m_puvodni;
    QLineEdit* m_nove;
    QLineEdit* m_nove2;
    controls::ButtonW* m_cmdOk;
    controls::ButtonW* m_cmdStorno;
};
