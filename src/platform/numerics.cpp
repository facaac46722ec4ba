/*
 * Converts between stored numbers and those used on screen, with one half-to-even rounding behind
 * the 16-bit and pixel conversions.
 */
#include "platform/numerics.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default.
    return std::nearbyint(value);
}

int16_t toInt16Checked(double value) {
    const double rounded = roundHalfEven(value);
    // Written as a negated range test so that NaN, which fails both comparisons, throws too. The
    // rounded value is tested: 32767.4 passes as 32767, 32767.5 rounds to 32768 and throws.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw std::overflow_error("16-bit overflow: " + std::to_string(value));
    return static_cast<int16_t>(rounded);
}

int twipsToPixels(double twips) { return static_cast<int>(roundHalfEven(twips / kTwipsPerPixel)); }

int pixelsToTwipsKeeping(int pixels, int storedTwips) {
    // 14000 twips make 933 pixels; unchanged they stay 14000, where converting back would give
    // 13995.
    return twipsToPixels(storedTwips) == pixels ? storedTwips : pixelsToTwips(pixels);
}

QColor colorFromBgr(uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

uint32_t bgrFromColor(const QColor& color) {
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}

} // namespace platform
