/*
 * Measures pictures in whole HIMETRIC units and converts those to twips.
 */
#include "platform/drawing/picture_units.h"

#include <cmath>

namespace platform::drawing {

int himetricFromPixels(int pixels) {
    return static_cast<int>(std::lround(pixels * 2540.0 / 96.0));
}

int pictureWidthHimetric(const QImage& picture) {
    return picture.isNull() ? 0 : himetricFromPixels(picture.width());
}

int pictureHeightHimetric(const QImage& picture) {
    return picture.isNull() ? 0 : himetricFromPixels(picture.height());
}

double himetricToTwips(double himetric) {
    return himetric / kHimetricPerTwip;
}

double pictureWidthTwips(const QImage& picture) {
    // Rounding to whole HIMETRIC comes before the division, so 96 pixels give 2540 and then about
    // 1439.75 twips, not 1440.
    return himetricToTwips(pictureWidthHimetric(picture));
}

double pictureHeightTwips(const QImage& picture) {
    return himetricToTwips(pictureHeightHimetric(picture));
}

} // namespace platform::drawing
