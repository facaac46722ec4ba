// The six main pages of the frame, known by number (the start page of setting 10): each carries the
// page menu at its top and switches to the page the user picks. A page with contents of its own builds
// them in Nacti; until theirs are built the others show their caption, the menu and the skin background.
// The keyboard reaches every page from every page: Ctrl+PgDn and Ctrl+PgUp go to the next and the previous
// page, Alt+1 to Alt+7 to the menu's entries (Alt+7 the settings) on the main row's keys of those digits
// whatever the layout, and Tab walks the menu too.
#pragma once

#include "ui/controls/q_menu.h"
#include "windows/stranka.h"

class C_zkouseni;

namespace windows {

inline constexpr int kPocetHlavnichStranek = 6;
// The menu entry that opens the settings window instead of a page.
inline constexpr int kPolozkaNastaveni = 6;

class HlavniStranka : public Stranka {
    Q_OBJECT
public:
    explicit HlavniStranka(int cislo);

    int cislo() const { return m_cislo; }
    // The running test, handed over before the page is shown.
    void Zkouseni(C_zkouseni& zkouseni) { m_zkouseni = &zkouseni; }
    C_zkouseni* zkouseni() const { return m_zkouseni; }
    controls::qMenu& menu() { return m_menu; }

    // Loads the page into the frame: it becomes the current page, builds its contents, stores its number
    // in setting 10 and shows itself with the focus on the control it is for.
    void Zobraz();

    // The control the page is for, which has the focus when the page is shown: the menu unless the page
    // has a list of its own.
    virtual QWidget* prvniPrvek() { return &m_menu; }

protected:
    // The page's own loading, once it is the frame's current page and before it is shown.
    virtual void Nacti() {}
    void resizeEvent(QResizeEvent* event) override;

private:
    void menuClick(int index);

    int m_cislo;
    C_zkouseni* m_zkouseni = nullptr;
    controls::qMenu m_menu;
};

// The window name and the caption of a main page.
QString jmenoStranky(int cislo);
QString titulekStranky(int cislo);

// Shows main page 0 to 5 with the running test (0 the lesson chooser, 1 the word draw, 2 the statistics
// summary, 3 the revision, 4 the small dictionary); any other number shows nothing. The page returned is the frame's current page until
// another loads.
HlavniStranka* OtevriStranku(int cislo, C_zkouseni& zkouseni);

} // namespace windows
