// "Správce skupin", the group manager: the user's groups with their lesson counts under a tool bar whose
// commands rename, show or delete the current group. Each command acts at once, without a question, and
// the list comes back reloaded with its first group current.
#pragma once

#include "learning/stitky_v_prehledu.h"

#include <QDialog>

class C_Stitky;
class Prehled;

namespace controls {
class MyRibbon;
}

namespace windows {

class frmStitky : public QDialog {
    Q_OBJECT
public:
    frmStitky(C_Stitky& stitky, QWidget* parent = nullptr);

    controls::MyRibbon& MyRibbon1() { return *m_ribbon; }
    Prehled& Prehled1() { return *m_prehled; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Click(const QString& Idstr);

    C_Stitky& m_stitky;
    StitkyVPrehledu m_seznam;
    controls::MyRibbon* m_ribbon;
    Prehled* m_prehled;
};

} // namespace windows
