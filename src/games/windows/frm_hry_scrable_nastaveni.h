// "RazeDiverer - nastavení": the rack size, the players with their names and the time limit of a new
// game. "Pokračovat" (or Enter) hands them to the engine and keeps the choices for the next game; Esc starts
// nothing.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace controls {
class ButtonW;
}

namespace games {

class C_hry_scrable;

class frmHryScrableNastaveni : public QDialog {
    Q_OBJECT
public:
    explicit frmHryScrableNastaveni(C_hry_scrable& hra, QWidget* parent = nullptr);

    QComboBox& cmbPocetPismen() const { return *m_cmbPocetPismen; }
    QComboBox& cmbPocetHracu() const { return *m_cmbPocetHracu; }
    QComboBox& cmbLimit() const { return *m_cmbLimit; }
    QLineEdit& txtJmeno1() const { return *m_txtJmeno1; }
    QLineEdit& txtJmeno2() const { return *m_txtJmeno2; }
    controls::ButtonW& cmdPokracovat() const { return *m_cmdPokracovat; }

private:
    void Pokracovat();

    C_hry_scrable& m_hra;
    QComboBox* m_cmbPocetPismen;
    QComboBox* m_cmbPocetHracu;
    QComboBox* m_cmbLimit;
    QLineEdit* m_txtJmeno1;
    QLineEdit* m_txtJmeno2;
    controls::ButtonW* m_cmdPokracovat;
};

} // namespace games
