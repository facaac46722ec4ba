// "Náhled zkoušení": the page that lists the words of a test before it starts. A page of the frame
// without a number or a menu. The user looks through the words (each word's recording plays after a
// pause), opens a word's card or editor, excludes a word from this run or takes it back, prints the list,
// starts the test or goes back to the lesson choice.
#pragma once

#include "windows/stranka.h"

#include <memory>

class C_slovicko;
class C_zkouseni;
class Prehled;
class SlovickaVPrehledu;

namespace controls {
class Button;
class MyRibbon;
}
namespace platform {
class IntervalTimer;
}

namespace windows {

class frmNahledZkouseni : public Stranka {
    Q_OBJECT
public:
    // Makes the page for the running test, which it does not own, and makes it the frame's current page.
    // The page deletes itself when it is left.
    static frmNahledZkouseni* Zobraz(C_zkouseni& zkouseni);

    ~frmNahledZkouseni() override;

    Prehled& prehled() const { return *m_prehled; }
    controls::MyRibbon& ribbon() const { return *m_ribbon; }
    controls::Button& cmdSpustit() const { return *m_cmdSpustit; }
    controls::Button& cmdZpet() const { return *m_cmdZpet; }
    platform::IntervalTimer& tmrSlovicko() const { return *m_tmrSlovicko; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit frmNahledZkouseni(C_zkouseni& zkouseni);

    void nacti();
    void rozmisti();
    C_slovicko* aktualniSlovicko() const;
    void ZobrazitSlovicka();
    void ZpracujKlavesu(int klavesa, int shift);
    void EditujSlovicko();
    void KartaSlovicka();
    void PrepniVyrazeni();
    void ribbonClick(const QString& Idstr);
    void spustit();
    void zpet();
    void restartCasovace();
    void tikCasovace();

    C_zkouseni& m_zkouseni;
    bool m_nacitani = false;
    controls::MyRibbon* m_ribbon = nullptr;
    Prehled* m_prehled = nullptr;
    controls::Button* m_cmdSpustit = nullptr;
    controls::Button* m_cmdZpet = nullptr;
    std::unique_ptr<platform::IntervalTimer> m_tmrSlovicko;
    std::unique_ptr<SlovickaVPrehledu> m_zdroj;
};

} // namespace windows
