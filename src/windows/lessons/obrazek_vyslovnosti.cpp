/*
 * Draws the pronunciation code into the widget's surface when it is set, not when it is painted;
 * update() then requests the repaint.
 */
#include "windows/lessons/obrazek_vyslovnosti.h"

#include "ui/controls/pronunciation_renderer.h"

namespace windows {

ObrazekVyslovnosti::ObrazekVyslovnosti(QWidget* parent) : SurfaceWidget(parent) {
    surface().setBackColor(0xFFFFFF);
    surface().cls();
}

void ObrazekVyslovnosti::setVyslovnost(const QString& kod) {
    m_kod = kod;
    surface().cls();
    Main_hlavni::writepronunciationPublic(kod, &surface(), 0, 0, true);
    update();
}

} // namespace windows
