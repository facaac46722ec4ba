// Contact sheets of the windows before a test: the test-type chooser with its games, the test settings
// dialog on each of its eight pages, and the test preview page with one word excluded, over the words of
// two delivered lessons.
#pragma once

#include <QString>

namespace gallery {

bool saveTestingWindowSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
