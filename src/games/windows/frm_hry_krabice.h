// "Zuvu'd er o Rizo?": one game on the controller's given word. The player types words or clicks the
// letter tiles, adds them to the list ("Vložit", Enter) or removes one (double click), and evaluates the
// list ("Vyhodnotit" after a question, or the end of the time limit): every word the dictionary knows
// scores +1, every other -1, and a score above the word's record is stored. "Pokračovat" then closes the
// window; the close box closes it at any time without an evaluation.
#pragma once

#include "games/krabice_slova.h"
#include "games/odpocet_tahu.h"

#include <QDialog>

class MyTimer;
class Prehled;
class QLabel;
class QLineEdit;

namespace controls {
class ButtonW;
class Pismenka;
} // namespace controls
namespace windows {
class TimeLeft;
}

namespace games {

class c_hry_cojevkrabici;

class frmHryKrabice : public QDialog {
    Q_OBJECT
public:
    explicit frmHryKrabice(c_hry_cojevkrabici& krabice, QWidget* parent = nullptr);

    c_hry_cojevkrabici& Krabice() const { return m_krabice; }
    const KrabiceSlova& Slova() const { return m_slova; }
    bool Vyhodnoceno() const { return m_vyhodnoceno; }
    controls::Pismenka& pismenka() const { return *m_pismenka; }
    Prehled& Prehled1() const { return *m_prehled; }
    QLabel& lblRekord() const { return *m_lblRekord; }
    QLabel& lblCelkemSlov() const { return *m_lblCelkemSlov; }
    QLabel& lblInfo() const { return *m_lblInfo; }
    QLabel& lblStatus2() const { return *m_lblStatus2; }
    QLineEdit& txtVstup() const { return *m_txtVstup; }
    controls::ButtonW& cmdVstup() const { return *m_cmdVstup; }
    controls::ButtonW& cmdVyhodnotit() const { return *m_cmdVyhodnotit; }
    controls::ButtonW& cmdUkoncit() const { return *m_cmdUkoncit; }
    windows::TimeLeft& TimeLeft1() const { return *m_timeLeft; }
    MyTimer& MyTimer1() const { return *m_timer; }

    // The evaluation: marks, score, the record, and the window ready to close.
    void Vyhodnot();

private:
    void Vlozit();
    void Spusteni();
    void Tick();

    c_hry_cojevkrabici& m_krabice;
    KrabiceSlova m_slova;
    OdpocetTahu m_odpocet{OdpocetTahu::Podil::PoKroku};
    bool m_vyhodnoceno = false;
    controls::Pismenka* m_pismenka;
    QLabel* m_lblSlovo;
    Prehled* m_prehled;
    QLabel* m_lblRekord;
    QLabel* m_lblCelkemSlov;
    QLabel* m_lblInfo;
    QLineEdit* m_txtVstup;
    QLabel* m_lblStatus2;
    controls::ButtonW* m_cmdVstup;
    controls::ButtonW* m_cmdVyhodnotit;
    controls::ButtonW* m_cmdUkoncit;
    windows::TimeLeft* m_timeLeft;
    MyTimer* m_timer;
};

} // namespace games
