#include "platform/drawing/surface_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform::drawing {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.resize(size());
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface.image(), event->rect());
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    m_surface.resize(size());
    QWidget::resizeEvent(event);
}

} // namespace platform::drawing
