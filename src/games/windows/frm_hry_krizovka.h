// "X-Word", the window of one crossword: the grid of rows around the secret column with a caret for
// typing, the legend of the caret's row (Czech meaning, explanation, picture, and the English after the
// evaluation), the secret word's button above the secret column (a click, or Space or Enter after Tab from
// the grid), "Vyhodnotit" that judges every row and records it as an answer of the running test,
// "Zobrazit řešení", and "Pokračovat >" that builds the next crossword of an endless game or closes a
// hint. Esc closes it as the close box does. The window grows in height until the rows of a long secret
// word fit.
#pragma once

#include "games/krizovka_mrizka.h"

#include <QDialog>
#include <QImage>

class C_slovicko;
class OblastIkony;
class QLabel;
namespace controls {
class ButtonW;
}
namespace platform::drawing {
class SurfaceWidget;
}

namespace games {

class c_hry_Krizovka;

class frmHryKrizovka final : public QDialog {
    Q_OBJECT
public:
    explicit frmHryKrizovka(QWidget* parent = nullptr);

    // Takes the controller and lays out its crossword.
    void Krizovka(c_hry_Krizovka& krizovka);
    c_hry_Krizovka& Krizovka() const { return *m_krizovka; }

    const KrizovkaMrizka& mrizka() const { return m_mrizka; }
    // The grid's box, which takes the keys and the mouse.
    platform::drawing::SurfaceWidget& picv() const { return *m_picv; }
    // The secret word's button: a click, or Space or Enter once Tab is on it.
    OblastIkony& cmdTajenka() const { return *m_cmdTajenka; }
    QLabel& picAslovicko() const { return *m_picAslovicko; }
    QLabel& lblLegenda() const { return *m_lblLegenda; }
    QLabel& lblCesky() const { return *m_lblCesky; }
    QLabel& lblVysvetleni() const { return *m_lblVysvetleni; }
    QLabel& lblAnglicky() const { return *m_lblAnglicky; }
    QLabel& lblAnglickyPopis() const { return *m_lblAnglickyPopis; }
    QLabel& imgObrazek() const { return *m_imgObrazek; }
    controls::ButtonW& cmdVyhodnotit() const { return *m_cmdVyhodnotit; }
    controls::ButtonW& cmdZobrazit() const { return *m_cmdZobrazit; }
    controls::ButtonW& cmdPokracovat() const { return *m_cmdPokracovat; }
    // The centre of a grid cell in picv's pixels.
    QPoint stredBunky(int radek, int sloupec) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void PripravKrizovku();
    void RozmistiLegendu();
    void ZobrazLegendu();
    void ZobrazTajenku();
    void VykresliKrizovku();
    void NakresliTlacitkoTajenky();
    void klavesa(const QKeyEvent& udalost);
    void Vyhodnotit();
    void ZobrazitReseni();
    void Pokracovat();
    // One word's picture, Czech meaning and explanation in the legend, as far as the options show them.
    void ukazSlovo(C_slovicko& slovo);
    // The English line of the legend: the word's English once the crossword is evaluated, else hidden.
    void ukazAnglicky(const C_slovicko* slovo);

    c_hry_Krizovka* m_krizovka = nullptr;
    KrizovkaMrizka m_mrizka;
    QImage m_pozadi;
    platform::drawing::SurfaceWidget* m_picv;
    OblastIkony* m_cmdTajenka;
    QLabel* m_picAslovicko;
    QLabel* m_lblLegenda;
    QLabel* m_lblCeskyPopis;
    QLabel* m_lblCesky;
    QLabel* m_lblVysvetleniPopis;
    QLabel* m_lblVysvetleni;
    QLabel* m_lblAnglickyPopis;
    QLabel* m_lblAnglicky;
    QLabel* m_imgObrazek;
    controls::ButtonW* m_cmdVyhodnotit;
    controls::ButtonW* m_cmdZobrazit;
    controls::ButtonW* m_cmdPokracovat;
};

} // namespace games
