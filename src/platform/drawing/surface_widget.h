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

    // The surface, as large as the widget now is, also before the widget is first shown.
    RasterSurface& surface();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RasterSurface m_surface;
};

} // namespace platform::drawing
