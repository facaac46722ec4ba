// Contact sheets of the program's own windows: the splash window, and the main frame on each of its
// six pages, drawn as start-up shows them.
#pragma once

#include <QString>

namespace gallery {

// programFolder holds the delivered data.dat; the frame works on a copy of it, so nothing the pages
// store reaches the delivered file.
bool saveWindowSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
