// Contact sheets of the list view: a populated list in each column layout, scrolled to the middle with a
// hovered, a current and flagged items, with and without the focus, and the empty list.
#pragma once

#include <QString>

namespace gallery {

// Installs the default skin as the program's skin, as the list view reads it from there.
bool saveListViewSheets(const QString& folder);

} // namespace gallery
