// The piece of the page's background that a control without a background of its own repaints under
// itself: the host hands over the picture copy that draws it, and the control keeps the call.
#pragma once

#include "platform/drawing/drawing_surface.h"

namespace controls {

struct UlozenePozadi {
    QImage obrazek;
    double x1 = 0;
    double y1 = 0;
    platform::drawing::PictureArea oblast;

    // A call counts only when it gave a target width other than 0.
    bool platne() const { return !obrazek.isNull() && oblast.width1.value_or(0) != 0; }
    // Repaints the piece; an empty or uncounted call paints nothing.
    void nakresli(platform::drawing::DrawingSurface& surface) const;
};

// The picture copy that puts the piece of a page's background lying at (left, top) of the given size
// (twips) at a control's own top-left corner, so that the control looks transparent.
platform::drawing::PictureArea vyrezPozadi(double left, double top, double width, double height);

} // namespace controls
