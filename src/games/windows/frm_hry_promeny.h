// "Metamorphosis": the ladder of the controller's pair. Row 0 shows the start word, row 16 the target, and
// play rows open below the start word as the player types. Once a row equals the target, "Vyhodnotit"
// judges the ladder, marks each play row, stores a new record through the controller and offers
// "Nový pokus" (the same pair again) and "Ukončit".
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;

namespace controls {
class ButtonW;
}

namespace games {

class C_hry_Promeny;
class PismenkaPromeny;

class frmHryPromeny : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRadku = 17;
    static constexpr int kCil = kRadku - 1;

    explicit frmHryPromeny(C_hry_Promeny& promeny, QWidget* parent = nullptr);

    PismenkaPromeny& radek(int i) const { return *m_radky.at(static_cast<size_t>(i)); }
    QLabel& imgIco(int i) const { return *m_ikony.at(static_cast<size_t>(i)); }
    int16_t PocetRadku() const { return m_pocetRadku; }
    controls::ButtonW& cmdVyhodnotit() const { return *m_cmdVyhodnotit; }
    controls::ButtonW& cmdOpakovat() const { return *m_cmdOpakovat; }
    controls::ButtonW& cmdKonec() const { return *m_cmdKonec; }
    QLabel& lblPopis() const { return *m_lblPopis; }
    QLabel& lblRekord() const { return *m_lblRekord; }
    QLabel& lblRekordJmeno() const { return *m_lblRekordJmeno; }
    QLabel& lblRekordPopis() const { return *m_lblRekordPopis; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void propoj(int i);
    bool jeCil(int i) const;
    void pisDo(int i, int16_t psat);
    void PridejRadek();
    void Vlozit();
    void OdstranRadek(int k);
    void Vyhodnot();
    void Opakovat();

    C_hry_Promeny& m_promeny;
    std::array<PismenkaPromeny*, kRadku> m_radky{};
    std::array<QLabel*, kRadku + 1> m_ikony{};
    int16_t m_delka = 0;
    int16_t m_pocetRadku = 0;
    int16_t m_aktivniRadek = 0;
    controls::ButtonW* m_cmdVyhodnotit;
    controls::ButtonW* m_cmdOpakovat;
    controls::ButtonW* m_cmdKonec;
    QLabel* m_lblRekordPopis;
    QLabel* m_lblRekordJmeno;
    QLabel* m_lblRekord;
    QLabel* m_lblPopis;
};

} // namespace games
