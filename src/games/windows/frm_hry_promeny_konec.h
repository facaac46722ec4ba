// "Metamorphis": the result of a ladder, won or lost, with the number of steps; a win below the pair's
// record is announced as "NOVÝ REKORD" and stored. "Nová slova" closes it.
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;

namespace controls {
class ButtonW;
}

namespace games {

class C_hry_Promeny;

class frmHryPromenyKonec : public QDialog {
    Q_OBJECT
public:
    explicit frmHryPromenyKonec(C_hry_Promeny& promeny, QWidget* parent = nullptr);

    void setPocetKroku(int16_t pocet);
    void setVyhra(bool vyhra) { m_vyhra = vyhra; }
    C_hry_Promeny& Promeny() const { return m_promeny; }
    // Win or loss, and the new record stored when the win beat it. Shows nothing by itself.
    void Zobraz();

    QLabel& lblvyhra() const { return *m_lblVyhra; }
    QLabel& lblProhra() const { return *m_lblProhra; }
    QLabel& lblPocet() const { return *m_lblPocet; }
    QLabel& lblRekord() const { return *m_lblRekord; }
    controls::ButtonW& cmdKonec() const { return *m_cmdKonec; }

private:
    C_hry_Promeny& m_promeny;
    int16_t m_pocetKroku = 0;
    bool m_vyhra = false;
    QLabel* m_lblVyhra;
    QLabel* m_lblProhra;
    QLabel* m_lblPocet;
    QLabel* m_lblRekord;
    controls::ButtonW* m_cmdKonec;
};

} // namespace games
