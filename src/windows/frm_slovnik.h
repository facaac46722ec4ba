// The dictionary window "Slovník - Tarvenix": a window of its own, not a page of the frame, that looks
// English or Czech words up in the whole vocabulary. It takes the word to look up through Slovo before it
// is shown. Shown on its own (the dictionary run) it ends the program when it closes; shown modally (the
// frame's hand-off poll, "Zobrazit význam", the games) it just closes.
//
// Each showing after a close loads it again: a new word list, searched in English. While it is shown it
// polls the hand-off value itself, so a second start of the program with a word brings it to the front
// with that word. Its word list plays no recording.
#pragma once

#include "core/hand_off_poll.h"

#include <QDialog>
#include <QImage>
#include <memory>

class C_slovicko;
class C_slovicko_kolekce;
class Prehled;
class SlovickaVPrehledu;

namespace controls {
class MyRibbon;
}

namespace windows {

class frmSlovnik : public QDialog {
    Q_OBJECT
public:
    frmSlovnik();
    ~frmSlovnik() override;

    // The word, or a word, ";" and the search title ("My search" without one). Loads the window when it
    // is not loaded and searches the word; a shown window keeps the language chosen.
    void Slovo(const QString& slovo);
    const QString& hledaneSlovo() const { return m_slovo; }
    const QString& nazevHledani() const { return m_nazev; }

    // The dictionary run: shown not modally, and the program ends with this window.
    void ZobrazSamostatne();
    // Modal; a window already shown only comes to the front with the word it was given.
    void ZobrazModalne();

    void done(int vysledek) override;

    // For hosts and tests: the tool bar, the list view, the words found (none while not loaded) and the
    // hand-off poll.
    controls::MyRibbon& ribbon() { return *m_ribbon; }
    Prehled& prehled() { return *m_prehled; }
    const C_slovicko_kolekce* slovicka() const { return m_slovicka.get(); }
    HandOffPoll& predavani() { return m_predavani; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void nacti();
    void rozmisti();
    void umistinapopredi(bool flag);
    void PrivedNaPopredi();
    void prevezmi(const QString& hodnota);

    // Search, tool bar commands and keys (frm_slovnik_hledani.cpp).
    void NaplnRibbon();
    void hledej(const QString& text);
    void ribbonClick(const QString& Idstr);
    void jazyk(bool cesky);
    void pridat();
    void ZpracujKlavesu(int KeyCode);
    C_slovicko* aktualni() const;
    void naAktualnim(void (C_slovicko::*akce)());
    void EditujSlovicko();
    void KartaSlovicka();
    void ObnovSeznam();

    QString m_slovo;
    QString m_nazev;
    bool m_samostatne = false;
    bool m_nacteno = false;
    bool m_nahore = false;
    QImage m_pozadi;
    controls::MyRibbon* m_ribbon;
    Prehled* m_prehled;
    std::unique_ptr<C_slovicko_kolekce> m_slovicka;
    std::unique_ptr<SlovickaVPrehledu> m_zdroj;
    HandOffPoll m_predavani;
};

// The one dictionary window of the run, made at the first use.
frmSlovnik& slovnik();
// Unloads it; for the end of a test.
void uvolniSlovnik();

} // namespace windows
