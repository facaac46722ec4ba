// Contact sheets of the pictures that controls carry themselves: the pronunciation glyphs with their codes
// and widths, sample transcriptions over coloured grounds, push-button faces, flags and the progress meter.
#pragma once

#include <QString>

namespace gallery {

bool saveBuiltinSheets(const QString& folder);

} // namespace gallery
