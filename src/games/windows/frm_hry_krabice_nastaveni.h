// "Zuvu'd er o Rizo? - nastavení": the given word (typed, drawn with "Náhodně" or a stored record with
// "Výzva"), its record score and the time limit. "Ok" hands a word of 7 to 15 letters to the controller;
// Esc keeps the word last looked up; the close box leaves the controller without a word, which ends the
// games.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace controls {
class ButtonW;
}

namespace games {

class c_hry_cojevkrabici;

class frmHryKrabiceNastaveni : public QDialog {
    Q_OBJECT
public:
    explicit frmHryKrabiceNastaveni(c_hry_cojevkrabici& krabice, QWidget* parent = nullptr);

    QLineEdit& txtSlovo() const { return *m_txtSlovo; }
    QComboBox& cmbCas() const { return *m_cmbCas; }
    QLabel& lblStatus() const { return *m_lblStatus; }
    controls::ButtonW& cmdNahodne() const { return *m_cmdNahodne; }
    controls::ButtonW& cmdVyzva() const { return *m_cmdVyzva; }
    controls::ButtonW& cmdOk() const { return *m_cmdOk; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ZmenaSlova(const QString& text);
    void Nahodne();
    void Vyzva();
    void Ok();

    c_hry_cojevkrabici& m_krabice;
    QLineEdit* m_txtSlovo;
    QComboBox* m_cmbCas;
    QLabel* m_lblStatus;
    controls::ButtonW* m_cmdNahodne;
    controls::ButtonW* m_cmdVyzva;
    controls::ButtonW* m_cmdOk;
};

} // namespace games
