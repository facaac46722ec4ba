// Shortening a text to the width of its place: the one way every text with a place of a given width is
// shortened, on the screen and on paper.
#pragma once

#include "platform/drawing/vb_font.h"

#include <QString>

namespace platform::drawing {

// The text as it fits `room` twips in the font: whole when it fits, else as far as it fits with "…" after it.
QString elidedText(const VbFont& font, const QString& text, double room);

} // namespace platform::drawing
