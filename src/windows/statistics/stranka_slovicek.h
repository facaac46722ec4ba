// What the revision page and the word draw page share: a main page that shows the running test's own
// words in the word-list layout, with its tool bar, the large "Spustit zkoušení" button and the word
// operations. F2 opens the current word's editor, F4 its card, Delete toggles its exclusion from the
// coming test (on key release); the current word's recording plays 1000 ms after the last selection.
#pragma once

#include "platform/interval_timer.h"
#include "vocabulary/slovicka_v_prehledu.h"
#include "windows/hlavni_stranka.h"

#include <memory>

class C_slovicko;
class C_slovicko_kolekce;
class Prehled;

namespace controls {
class Button;
class MyRibbon;
} // namespace controls

namespace windows {

class StrankaSlovicek : public HlavniStranka {
    Q_OBJECT
public:
    controls::MyRibbon& MyRibbon1() const { return *m_ribbon; }
    Prehled& Prehled1() const { return *m_prehled; }
    controls::Button& cmdPokracovat() const { return *m_cmdPokracovat; }
    platform::IntervalTimer& tmrSlovicko() { return m_tmrSlovicko; }
    QWidget* prvniPrvek() override;

protected:
    explicit StrankaSlovicek(int cislo);

    // The running test's collection; only while the page is loaded.
    C_slovicko_kolekce& kolekce() const;
    // Gives the list the running test as its source and the word-list layout.
    void pripravSeznam();
    // The commands both pages have: "card", "del", "print" and "run"; false for any other.
    bool spolecnyPrikaz(const QString& Idstr);
    // "Spustit zkoušení" and the "run" command.
    virtual void SpustitZkouseni() = 0;

    void resizeEvent(QResizeEvent* event) override;

private:
    C_slovicko* aktualni() const;
    void KartaSlovicka();
    void EditujSlovicko();
    void PrepniVyrazeni();
    void ZpracujKlavesu(int KeyCode, int Shift);
    void restartCasovace();
    void tikCasovace();

    controls::MyRibbon* m_ribbon;
    Prehled* m_prehled;
    controls::Button* m_cmdPokracovat;
    std::unique_ptr<SlovickaVPrehledu> m_zdroj;
    platform::IntervalTimer m_tmrSlovicko{1000};
};

} // namespace windows
