#include "ui/controls/background_piece.h"

namespace controls {

void UlozenePozadi::nakresli(platform::drawing::DrawingSurface& surface) const {
    if (platne())
        surface.paintPicture(obrazek, x1, y1, oblast);
}

} // namespace controls
