#include "ui/controls/drawn_control.h"

#include "platform/numerics.h"

namespace controls {

DrawnControl::DrawnControl(QWidget* parent) : SurfaceWidget(parent) {
    setMouseTracking(true);
}

double DrawnControl::sirka() const {
    return platform::pixelsToTwips(width());
}
double DrawnControl::vyska() const {
    return platform::pixelsToTwips(height());
}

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

void DrawnControl::hideEvent(QHideEvent* event) {
    SurfaceWidget::hideEvent(event);
    odchod();
}

void DrawnControl::changeEvent(QEvent* event) {
    SurfaceWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        odchod();
}

uint32_t barvaZTextu(const QString& text) {
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    return ok ? static_cast<uint32_t>(value & 0xFFFFFF) : 0;
}

} // namespace controls
