// Number conventions of the program: VB rounding, 16-bit stored values, twips and 0xBBGGRR colours.
#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

// Rounds half to even, as the program's arithmetic always has (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// Rounds half to even and narrows to a 16-bit value; throws std::overflow_error outside -32768..32767,
// as a 16-bit counter or stored value overflows.
int16_t toInt16Checked(double value);

// Geometry is kept in twips; the screen and the drawing surfaces are in pixels, 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;
int twipsToPixels(double twips);
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
// The twips of a length now so many pixels long that was given as storedTwips: those twips while they still
// make these pixels, so a stored length that no whole pixel holds (14000 twips) comes back unchanged.
int pixelsToTwipsKeeping(int pixels, int storedTwips);

// Colours are stored as 0xBBGGRR, red in the lowest byte.
QColor colorFromBgr(uint32_t bgr);
uint32_t bgrFromColor(const QColor& color);

} // namespace platform
