/*
 * Paints a widget from a raster surface that is resized to the widget before each use.
 */
#include "platform/drawing/surface_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform::drawing {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, as the surface's image is drawn over the exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

RasterSurface& SurfaceWidget::surface() {
    m_surface.resize(size());
    return m_surface;
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), surface().image(), event->rect());
}

} // namespace platform::drawing
