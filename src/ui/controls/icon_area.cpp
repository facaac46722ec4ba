#include "ui/controls/icon_area.h"

OblastIkony::OblastIkony(QWidget* parent) : DrawnControl(parent) {}

void OblastIkony::nastavUvnitr(bool uvnitr) {
    m_uvnitr = uvnitr;
    Q_EMIT najeti(uvnitr);
}

void OblastIkony::pohyb(double x, double y, Qt::MouseButtons) {
    nastavUvnitr(jeUvnitr(x, y));
}

void OblastIkony::odchod() {
    if (m_uvnitr)
        nastavUvnitr(false);
}

void OblastIkony::mousePressEvent(QMouseEvent* event) {
    m_stisknuto = event->button() == Qt::LeftButton;
}

void OblastIkony::mouseReleaseEvent(QMouseEvent* event) {
    const bool klikl = m_stisknuto && event->button() == Qt::LeftButton && jeUvnitr(*event);
    m_stisknuto = false;
    if (klikl)
        Q_EMIT klik();
}
