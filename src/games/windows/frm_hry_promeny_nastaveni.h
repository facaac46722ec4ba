// "Metamorphosis - nastavení": the start and target words (typed, drawn with "Náhodně" at the chosen
// length, or a stored pair with its record after "Výzva"). "Ok" checks the pair and hands it to the
// controller; Esc keeps the controller's pair as it is; the close box empties it, which ends the games.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace controls {
class ButtonW;
}

namespace games {

class C_hry_Promeny;

class frmHryPromenyNastaveni : public QDialog {
    Q_OBJECT
public:
    explicit frmHryPromenyNastaveni(C_hry_Promeny& promeny, QWidget* parent = nullptr);

    QComboBox& cmbPocet() const { return *m_cmbPocet; }
    QLineEdit& txtSlovoA() const { return *m_txtSlovoA; }
    QLineEdit& txtSlovoB() const { return *m_txtSlovoB; }
    QLabel& Label2() const { return *m_label2; }
    QLabel& lblStatus() const { return *m_lblStatus; }
    controls::ButtonW& cmdNahoda() const { return *m_cmdNahoda; }
    controls::ButtonW& cmdVyzva() const { return *m_cmdVyzva; }
    controls::ButtonW& cmdOk() const { return *m_cmdOk; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ukazSlova();
    void skryjRekord();
    void Nahoda();
    void Vyzva();
    void Ok();

    C_hry_Promeny& m_promeny;
    QComboBox* m_cmbPocet;
    QLineEdit* m_txtSlovoA;
    QLineEdit* m_txtSlovoB;
    QLabel* m_label2;
    QLabel* m_lblStatus;
    controls::ButtonW* m_cmdNahoda;
    controls::ButtonW* m_cmdVyzva;
    controls::ButtonW* m_cmdOk;
};

} // namespace games
