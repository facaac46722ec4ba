/*
 * Turns Qt's events into the two calls a derived control answers: pohyb with a position in twips,
 * and odchod when the pointer counts as gone. The rest are helpers for such controls: the focus
 * frame, the press-and-release memory for keys, and the reading of skin colours.
 */
#include "ui/controls/drawn_control.h"

#include "platform/numerics.h"

namespace controls {

DrawnControl::DrawnControl(QWidget* parent) : SurfaceWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

double DrawnControl::sirka() const {
    return platform::pixelsToTwips(width());
}
double DrawnControl::vyska() const {
    return platform::pixelsToTwips(height());
}

// Both edges count: a control 100 pixels wide accepts x from 0 to 1500.
bool DrawnControl::jeUvnitr(double x, double y) const {
    return x >= 0 && x <= sirka() && y >= 0 && y <= vyska();
}

double DrawnControl::twipsX(const QMouseEvent& event) {
    return event.position().x() * platform::kTwipsPerPixel;
}
double DrawnControl::twipsY(const QMouseEvent& event) {
    return event.position().y() * platform::kTwipsPerPixel;
}

void DrawnControl::mouseMoveEvent(QMouseEvent* event) {
    pohyb(twipsX(*event), twipsY(*event), event->buttons());
}

void DrawnControl::leaveEvent(QEvent* event) {
    SurfaceWidget::leaveEvent(event);
    odchod();
}

// Hiding may follow a leave, so odchod can run twice for one departure and must tolerate that.
void DrawnControl::hideEvent(QHideEvent* event) {
    SurfaceWidget::hideEvent(event);
    odchod();
}

// Qt tells only the windows themselves of an activation change; the controls in them hear of it as their
// window's deactivation.
bool DrawnControl::event(QEvent* event) {
    const bool vysledek = SurfaceWidget::event(event);
    if (event->type() == QEvent::WindowDeactivate)
        odchod();
    return vysledek;
}

void DrawnControl::nakresliRamecekFokusu(double x1, double y1, double x2, double y2) {
    controls::nakresliRamecekFokusu(surface(), x1, y1, x2, y2);
}

void nakresliRamecekFokusu(platform::drawing::RasterSurface& s, double x1, double y1, double x2, double y2) {
    // Dark dots with light gaps: one of the two stands out on every ground, light, grey, dark or coloured.
    constexpr uint32_t kTecky = 0x000000, kMezery = 0xFFFFFF;
    s.setDrawMode(platform::drawing::DrawMode::CopyPen);
    s.setDrawStyle(platform::drawing::DrawStyle::Solid);
    // The solid light box must come first, as the dots are drawn over it. The surface is left in
    // CopyPen mode with the Solid style, whatever it had before.
    s.box(x1, y1, x2, y2, kMezery);
    s.setDrawStyle(platform::drawing::DrawStyle::Dot);
    s.box(x1, y1, x2, y2, kTecky);
    s.setDrawStyle(platform::drawing::DrawStyle::Solid);
}

bool KlikKlavesou::jeKlavesa(const QKeyEvent& event) {
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool KlikKlavesou::stisk(const QKeyEvent& event) {
    if (!jeKlavesa(event))
        return false;
    m_stisk = true;
    return true;
}

// Repeats sent while a key is held are ignored, so the press survives until the real release.
// Releasing any other key also ends it: Space down, A up, Space up gives no click.
bool KlikKlavesou::uvolneni(const QKeyEvent& event) {
    if (event.isAutoRepeat())
        return false;
    const bool klik = m_stisk && jeKlavesa(event);
    m_stisk = false;
    return klik;
}

uint32_t barvaZTextu(const QString& text) {
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    // Only the low 24 bits are kept: "255" gives 0x0000FF, which is red, and "16777216" wraps to
    // 0.
    return ok ? static_cast<uint32_t>(value & 0xFFFFFF) : 0;
}

} // namespace controls
