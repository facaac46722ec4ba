// "X-Word nastavení": which parts of a row word the crossword's legend shows. "Ok" stores the choice in
// the controller and in settings 42 to 44; Esc and the close box store nothing.
#pragma once

#include <QDialog>

class QCheckBox;
namespace controls {
class ButtonW;
}

namespace games {

class c_hry_Krizovka;

class frmHryKrizovkaNastaveni final : public QDialog {
    Q_OBJECT
public:
    explicit frmHryKrizovkaNastaveni(c_hry_Krizovka& krizovka, QWidget* parent = nullptr);

    QCheckBox* chcCesky() const { return m_chcCesky; }
    QCheckBox* chcVysvetleni() const { return m_chcVysvetleni; }
    QCheckBox* chcObrazek() const { return m_chcObrazek; }
    controls::ButtonW* cmdOk() const { return m_cmdOk; }

private:
    void potvrd();

    c_hry_Krizovka& m_krizovka;
    QCheckBox* m_chcCesky;
    QCheckBox* m_chcVysvetleni;
    QCheckBox* m_chcObrazek;
    controls::ButtonW* m_cmdOk;
};

} // namespace games
