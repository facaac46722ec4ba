// Shortening a caption that does not fit: the longest start of the text, at most four characters shorter
// than the whole, with "..." behind it, so a shortened caption never reads longer than its text.
#pragma once

#include "platform/drawing/drawing_surface.h"

#include <functional>

namespace controls {

// `vejdeSe` says whether a width in twips (in the surface's current font) fits.
QString zkratSTeckami(const platform::drawing::DrawingSurface& surface, const QString& text,
                      const std::function<bool(double)>& vejdeSe);

} // namespace controls

namespace controls {

// The letter size of a square of the given side (twips): from 5 points up, the first size whose "A" is
// taller than the side, less 2. Leaves that size set on the surface.
double pismoDoCtverce(platform::drawing::DrawingSurface& surface, double strana);

} // namespace controls
