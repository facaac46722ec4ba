// "RazeDiverer", the board page: the board of the engine, the current player's rack as tiles, the
// players' totals and the records, and after each turn the words found with their points. Letters are
// dragged from the rack (or from squares laid this turn) onto the board; "Konec tahu" or the countdown
// evaluates the turn, "Pokračovat" passes it on. The page owns its engine and deletes it when it unloads.
#pragma once

#include "ui/list/c_slepy_seznam.h"
#include "windows/stranka.h"

#include <memory>

class MyTimer;
class Prehled;
class QLabel;
class QLineEdit;

namespace controls {
class ButtonW;
class MyRibbon;
class Pismenka;
} // namespace controls
namespace platform::drawing {
class SurfaceWidget;
}
namespace windows {
class TimeLeft;
}

namespace games {

class C_hry_scrable;

class frmHryScrable : public windows::Stranka {
    Q_OBJECT
public:
    frmHryScrable();
    ~frmHryScrable() override;

    // Takes the engine over and shows its state.
    void Scrable(std::unique_ptr<C_hry_scrable> hra);
    C_hry_scrable& hra() const { return *m_hra; }

    controls::MyRibbon& MyRibbon1() const { return *m_ribbon; }
    controls::Pismenka& Pismenka() const { return *m_pismenka; }
    platform::drawing::SurfaceWidget& PicDeska() const { return *m_deska; }
    controls::ButtonW& cmdVyhodnotit() const { return *m_cmdVyhodnotit; }
    controls::ButtonW& cmdPokracovat() const { return *m_cmdPokracovat; }
    Prehled& Prehled1() const { return *m_prehled; }
    MyTimer& MyTimer1() const { return *m_timer; }
    windows::TimeLeft& TimeLeft1() const { return *m_timeLeft; }
    QLabel& lblJmeno() const { return *m_lblJmeno; }
    QLabel& lblSkore() const { return *m_lblSkore; }
    QLabel& lblRekord() const { return *m_lblRekord; }
    QLabel& lblHrac(int hrac) const { return *m_lblHrac[hrac]; }
    QLabel& lblSkoreHrace(int hrac) const { return *m_lblSkoreHrace[hrac]; }
    QLabel& lblSkoreTahu() const { return *m_lblSkoreTahu; }
    QLabel& lblSlov_vTahu() const { return *m_lblSlovVTahu; }
    const c_slepySeznam& seznamSlov() const { return m_slova; }

    bool vyhodnoceno() const { return m_vyhodnoceno; }
    const QString& pismenoVRuce() const { return m_vRuce; }
    double velikostPolicka() const { return m_policko; }

    void KonecTahu();
    void Pokracovat();
    void ribbonClick(const QString& Idstr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void NaplnHrace();
    void ZobrazOdpocet();
    void Tick();
    void Vykresli();
    void pismenoStojanu(const QString& pismeno);
    void pustenoNaStojan();
    // A pointer event of the board or of a drag that began on the rack, at a global position.
    void pohybNadDeskou(QPoint globalne);
    void stisknutoNaDesce();
    void pustenoNaDesce();
    bool naDesce(QPoint globalne) const;
    void vykresliPismeno(const QString& pismeno, int x, int y);
    void Podvod();

    std::unique_ptr<C_hry_scrable> m_hra;
    c_slepySeznam m_slova;
    QWidget* m_picTop;
    controls::MyRibbon* m_ribbon;
    controls::Pismenka* m_pismenka;
    QLabel* m_lblJmeno;
    QLabel* m_lblSkore;
    QLabel* m_lblPocetSlov;
    QLabel* m_lblHrac[2];
    QLabel* m_lblSkoreHrace[2];
    QLabel* m_lblRekord;
    platform::drawing::SurfaceWidget* m_deska;
    controls::ButtonW* m_cmdVyhodnotit;
    controls::ButtonW* m_cmdPokracovat;
    platform::drawing::SurfaceWidget* m_picRight;
    Prehled* m_prehled;
    QLabel* m_lblSkoreTahuPopis;
    QLabel* m_lblSkoreTahu;
    QLabel* m_lblSlovVTahuPopis;
    QLabel* m_lblSlovVTahu;
    MyTimer* m_timer;
    windows::TimeLeft* m_timeLeft;
    QLineEdit* m_txtPodvod = nullptr;
    controls::ButtonW* m_cmdPodvod = nullptr;

    double m_policko = 0;
    double m_velikostPisma = 8;
    QString m_vRuce;
    int m_najetoX = -1;
    int m_najetoY = -1;
    bool m_vyhodnoceno = false;
};

} // namespace games
