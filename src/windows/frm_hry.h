// "Hry", main page 5: the five word games. It keeps the running test's words filled for the games (the
// words the user has answered, or else nouns of the first levels) and starts the chosen game, which the
// running test runs. "RazeDiverer" takes the page's place in the frame.
#pragma once

#include "ui/list/c_slepy_seznam.h"
#include "windows/hlavni_stranka.h"

class Prehled;

namespace controls {
class ButtonW;
}

namespace windows {

class frmHry : public HlavniStranka {
    Q_OBJECT
public:
    frmHry();

    Prehled& Prehled1() const { return *m_prehled; }
    controls::ButtonW& cmdSpustit() const { return *m_cmdSpustit; }
    QWidget* prvniPrvek() override;

    // Fills the running test's words for the games, changing only the filters it names.
    void PripravSlovicka();
    // Starts the game of the current row.
    void Spustit();

protected:
    void Nacti() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    c_slepySeznam m_hry;
    Prehled* m_prehled;
    controls::ButtonW* m_cmdSpustit;
};

} // namespace windows
