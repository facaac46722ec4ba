#include "platform/drawing/elided_text.h"

#include "platform/numerics.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace platform::drawing {

QString elidedText(const VbFont& font, const QString& text, double room) {
    // Whole pixels within the room: a text shortened to it never reaches past its place.
    const int pixels = static_cast<int>(std::floor(std::max(0.0, room) / kTwipsPerPixel));
    return QFontMetrics(toQFont(font)).elidedText(text, Qt::ElideRight, pixels);
}

} // namespace platform::drawing
