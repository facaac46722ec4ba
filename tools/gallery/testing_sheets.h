// Contact sheets of the test window's pieces: the answer box, the picture choice, the time bar, the
// end-of-test dialog and the answer history line.
#pragma once

#include <QString>

namespace gallery {

bool saveTestingSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
