// What the lesson words window and the add-word window share: a sizeable window on the skin's background
// with the tool bar across the top and the word list under it, the list's keys (F2 the word editor, F4
// the card) and the current word's recording played once, one second after the current word last changed.
#pragma once

#include <QDialog>
#include <memory>

class C_slovicko;
class Prehled;
class SlovickaVPrehledu;

namespace controls {
class MyRibbon;
}
namespace platform {
class IntervalTimer;
}

namespace windows {

class OknoSeznamuSlovicek : public QDialog {
    Q_OBJECT
public:
    ~OknoSeznamuSlovicek() override;

    controls::MyRibbon& ribbon() const { return *m_ribbon; }
    Prehled& prehled() const { return *m_prehled; }
    platform::IntervalTimer& tmrSlovicko() const { return *m_tmrSlovicko; }

protected:
    // Caption and first size (twips).
    OknoSeznamuSlovicek(const QString& titulek, int sirka, int vyska, QWidget* parent);

    // The list shows the words of the source; the window keeps it.
    void nastavZdroj(std::unique_ptr<SlovickaVPrehledu> zdroj);
    // The word at the list's current position; none in an empty list.
    C_slovicko* aktualniSlovicko() const;
    // Called for a key released in the list other than F2 and F4.
    virtual void dalsiKlavesa(int klavesa);
    // After the card or the editor closed.
    virtual void poUprave() = 0;
    void KartaSlovicka();
    void EditujSlovicko();

    void resizeEvent(QResizeEvent* event) override;

private:
    void ZpracujKlavesu(int klavesa);
    void restartCasovace();
    void tikCasovace();

    controls::MyRibbon* m_ribbon;
    Prehled* m_prehled;
    std::unique_ptr<platform::IntervalTimer> m_tmrSlovicko;
    std::unique_ptr<SlovickaVPrehledu> m_zdroj;
};

} // namespace windows
