// "Hangman - nastavení": the wrong tries allowed and the source of the secret words, the words the game
// was started with or a word group of game.dat. "Ok" stores both (settings 38 and 48) and may load the
// group into the controller's collection; Esc and the close box change nothing.
#pragma once

#include <QDialog>

class QComboBox;
namespace controls {
class ButtonW;
}

namespace games {

class c_hry_obesenec;

class frmHryObesenecNastaveni final : public QDialog {
    Q_OBJECT
public:
    explicit frmHryObesenecNastaveni(c_hry_obesenec& obesenec, QWidget* parent = nullptr);

    QComboBox* cmbPokusu() const { return m_cmbPokusu; }
    QComboBox* cmbSkupiny() const { return m_cmbSkupiny; }
    controls::ButtonW* cmdOk() const { return m_cmdOk; }

private:
    void potvrd();

    c_hry_obesenec& m_obesenec;
    QComboBox* m_cmbPokusu;
    QComboBox* m_cmbSkupiny;
    controls::ButtonW* m_cmdOk;
};

} // namespace games
