// The contact sheet of the lesson chooser, page 0 of the frame: the detail panel over a lesson's own
// title picture, over "none.jpg", and hidden.
#pragma once

#include <QString>

namespace gallery {

bool saveLessonChooserSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
