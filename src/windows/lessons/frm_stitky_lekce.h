// "Lekce ve skupině: <name>": the lessons of one group, with a button that takes the current lesson out
// of the group at once; the list is reloaded after every press.
#pragma once

#include "learning/c_skupina_kolekce.h"

#include <QDialog>

class c_stitky_polozka;
class Prehled;

namespace controls {
class ButtonW;
}

namespace windows {

class frmStitkyLekce : public QDialog {
    Q_OBJECT
public:
    frmStitkyLekce(c_stitky_polozka& stitek, QWidget* parent = nullptr);

    Prehled& Prehled1() { return *m_prehled; }
    controls::ButtonW& cmdOdstranit() { return *m_cmdOdstranit; }
    const C_skupina_kolekce& lekce() const { return m_lekce; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Obnov();
    void odstranit();

    c_stitky_polozka& m_stitek;
    C_skupina_kolekce m_lekce;
    Prehled* m_prehled;
    controls::ButtonW* m_cmdOdstranit;
};

} // namespace windows
