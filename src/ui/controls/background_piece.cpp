/*
 * Repaints a kept piece of background and works out which piece a control needs.
 */
#include "ui/controls/background_piece.h"

namespace controls {

void UlozenePozadi::nakresli(platform::drawing::DrawingSurface& surface) const {
    if (platne())
        surface.paintPicture(obrazek, x1, y1, oblast);
}

// Source and target sizes are equal, so the piece is copied without scaling.
platform::drawing::PictureArea vyrezPozadi(double left, double top, double width, double height) {
    platform::drawing::PictureArea vyrez;
    vyrez.width1 = width;
    vyrez.height1 = height;
    vyrez.x2 = left;
    vyrez.y2 = top;
    vyrez.width2 = width;
    vyrez.height2 = height;
    return vyrez;
}

} // namespace controls
