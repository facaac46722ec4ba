// Picture sizes as the drawing code has always measured them: in HIMETRIC (1/100 mm), as a whole number,
// which callers turn into twips by dividing by 1.7641975308642.
#pragma once

#include <QImage>

namespace platform::drawing {

inline constexpr double kHimetricPerTwip = 1.7641975308642;

// A length in pixels at 96 dpi as a whole HIMETRIC number, rounded as the platform rounds it.
int himetricFromPixels(int pixels);
int pictureWidthHimetric(const QImage& picture);
int pictureHeightHimetric(const QImage& picture);
double himetricToTwips(double himetric);
// A picture's size in twips as the controls' layout sums take it: its HIMETRIC size turned into twips.
double pictureWidthTwips(const QImage& picture);
double pictureHeightTwips(const QImage& picture);

} // namespace platform::drawing
