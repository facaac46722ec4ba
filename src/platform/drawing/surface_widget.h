// A widget that shows a raster drawing surface and keeps it as large as itself: the picture box whose
// drawing persists between paints.
#pragma once

#include "platform/drawing/drawing_surface.h"

#include <QWidget>

namespace platform::drawing {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);

    RasterSurface& surface() { return m_surface; }
    const RasterSurface& surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RasterSurface m_surface;
};

} // namespace platform::drawing
