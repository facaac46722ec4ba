/*
 * Draws a share of a strip by painting one prepared gradient picture over a white surface.
 * setProcenta stores the rounded share and Vykresli repaints the whole strip from it, while a
 * resize only fits the inner surface to the control.
 */
#include "windows/testing/time_left.h"

#include "platform/numerics.h"

#include <QPainter>

namespace windows {

namespace {

// The bar's fill: a soft blue gradient from top to bottom, 20 × 15 pixels (300 × 225 twips).
QImage obrazekPruhu() {
    QImage obrazek(20, 15, QImage::Format_RGB32);
    QPainter p(&obrazek);
    QLinearGradient prechod(0, 0, 0, obrazek.height());
    prechod.setColorAt(0, QColor(0xA8, 0xD0, 0xF8));
    prechod.setColorAt(0.5, QColor(0x40, 0x88, 0xD8));
    prechod.setColorAt(1, QColor(0x20, 0x58, 0xA8));
    p.fillRect(obrazek.rect(), prechod);
    return obrazek;
}

} // namespace

TimeLeft::TimeLeft(QWidget* parent)
    : QWidget(parent), m_picv(new platform::drawing::SurfaceWidget(this)), m_imgVybrana(obrazekPruhu()) {
    m_picv->surface().setBackColor(0xFFFFFF);
    m_picv->surface().cls();
}

void TimeLeft::setProcenta(double procenta) {
    // Half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
    m_procenta = static_cast<int16_t>(platform::roundHalfEven(procenta));
    Vykresli();
}

void TimeLeft::Vykresli() {
    platform::drawing::RasterSurface& s = m_picv->surface();
    // Clearing first removes the longer bar of an earlier share; at 0 or less this is all that is
    // drawn.
    s.cls();
    if (m_procenta > 0) {
        platform::drawing::PictureArea oblast;
        // At 25 on a strip 8000 wide the picture covers 2000. Dividing by 100.0 keeps the fraction
        // that whole-number division would lose.
        oblast.width1 = m_procenta / 100.0 * s.width();
        oblast.height1 = s.height();
        s.paintPicture(m_imgVybrana, 0, 0, oblast);
    }
    m_picv->update();
}

void TimeLeft::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_picv->setGeometry(0, 0, width(), height());
}

} // namespace windows
