#include "ui/controls/icon_area.h"

#include <QMouseEvent>

OblastIkony::OblastIkony(QWidget* parent) : SurfaceWidget(parent) {
    setMouseTracking(true);
}

bool OblastIkony::obsahuje(QPointF bod) const {
    // The right and bottom edges count as inside too.
    return bod.x() >= 0 && bod.y() >= 0 && bod.x() <= width() && bod.y() <= height();
}

void OblastIkony::nastavUvnitr(bool uvnitr) {
    m_uvnitr = uvnitr;
    Q_EMIT najeti(uvnitr);
}

void OblastIkony::mouseMoveEvent(QMouseEvent* event) {
    nastavUvnitr(obsahuje(event->position()));
}

void OblastIkony::mousePressEvent(QMouseEvent* event) {
    m_stisknuto = event->button() == Qt::LeftButton;
}

void OblastIkony::mouseReleaseEvent(QMouseEvent* event) {
    const bool klikl = m_stisknuto && event->button() == Qt::LeftButton && obsahuje(event->position());
    m_stisknuto = false;
    if (klikl)
        Q_EMIT klik();
}

void OblastIkony::leaveEvent(QEvent* event) {
    SurfaceWidget::leaveEvent(event);
    nastavUvnitr(false);
}

void OblastIkony::hideEvent(QHideEvent* event) {
    SurfaceWidget::hideEvent(event);
    if (m_uvnitr)
        nastavUvnitr(false);
}

void OblastIkony::changeEvent(QEvent* event) {
    SurfaceWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_uvnitr)
        nastavUvnitr(false);
}
