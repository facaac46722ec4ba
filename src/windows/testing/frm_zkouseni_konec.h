// The end-of-test dialog "Ukončení zkoušení...": whether the test is finished, five counts, the grade as
// user setting 35 shows it, and three ways on: continue with the word on screen, restart the same words
// (through the test-type chooser when setting 2 is on) or finish and return to the page of setting 10.
//
// The dialog acts on the test window through TestoveOkno, which the test window implements. The whole
// showing is ZobrazKonecZkouseni: fill, show modally, then run the chosen action once the dialog is gone.
// Every close but finish switches the window's clock on again; finish unloads the window before it
// empties the test, so the window must drop its word pointers and stop its timers in Uvolni.
#pragma once

#include <QDialog>

class C_zkouseni;
class QLabel;
class QWidget;

namespace controls {
class ButtonW;
}

namespace windows {

class SlovickaGraf;
class SlovickaGrafChyb;

// What the end dialog asks of the test window it ends.
class TestoveOkno {
public:
    virtual ~TestoveOkno() = default;
    // Switches the elapsed-time clock (MyTimer1) on again.
    virtual void ZapniHodiny() = 0;
    // After a restart: asks the next word, or opens the end dialog again when none is left.
    virtual void ZobrazSlovicko() = 0;
    // Unloads the window: timers off and word pointers dropped at once, the widget deleted later.
    virtual void Uvolni() = 0;
};

class frmZkouseniKonec : public QDialog {
    Q_OBJECT
public:
    enum class Akce { Pokracovat, Restartovat, Ukoncit };

    explicit frmZkouseniKonec(QWidget* parent = nullptr);

    C_zkouseni* Zkouseni() const { return m_zkouseni; }
    // Stores the test and fills the dialog from it.
    void setZkouseni(C_zkouseni& zkouseni);
    // What the user chose; Pokracovat also for Esc and the close box.
    Akce akce() const { return m_akce; }

    // The parts, for tests and the gallery.
    QLabel* dokonceno() const { return m_lblDokonceno; }
    QLabel* predcasne() const { return m_lblPredcasne; }
    QLabel* znamka() const { return m_lblZnamka; }
    QLabel* celkem() const { return m_lblCelkem; }
    QLabel* vyrazeno() const { return m_lblVyrazeno; }
    QLabel* nevyzkouseno() const { return m_lblNevyzkouseno; }
    QLabel* spravne() const { return m_lblSpravne; }
    QLabel* bezChyby() const { return m_lblBezChyby; }
    QWidget* panelPokracovat() const { return m_picPokracovat; }
    controls::ButtonW* pokracovat() const { return m_cmdPokracovat; }
    controls::ButtonW* restartovat() const { return m_cmdRestartovat; }
    controls::ButtonW* ukoncit() const { return m_cmdUkoncit; }
    // The test's two curves, carried hidden and never handed the test.
    SlovickaGraf* slovickaGraf() const { return m_slovickaGraf; }
    SlovickaGrafChyb* slovickaGrafChyb() const { return m_slovickaGrafChyb; }

private:
    void zvol(Akce akce);

    C_zkouseni* m_zkouseni = nullptr;
    Akce m_akce = Akce::Pokracovat;
    QLabel* m_lblDokonceno;
    QLabel* m_lblPredcasne;
    QLabel* m_lblZnamka;
    QLabel* m_lblCelkem;
    QLabel* m_lblVyrazeno;
    QLabel* m_lblNevyzkouseno;
    QLabel* m_lblSpravne;
    QLabel* m_lblBezChyby;
    QWidget* m_picPokracovat;
    controls::ButtonW* m_cmdPokracovat;
    controls::ButtonW* m_cmdRestartovat;
    controls::ButtonW* m_cmdUkoncit;
    SlovickaGraf* m_slovickaGraf;
    SlovickaGrafChyb* m_slovickaGrafChyb;
};

// Shows the dialog for the running test and does what the user chose: continue (clock on), restart
// (clock on, SpustZkouseni, then the window's ZobrazSlovicko) or finish (window unloaded, the test
// emptied, then KonecZkouseni opens the page of setting 10). `okno` may be null when no test window is
// loaded. This is what the test windows' OknaZkouseni::KonecZkouseni calls.
void ZobrazKonecZkouseni(C_zkouseni& zkouseni, TestoveOkno* okno);

} // namespace windows
