// Contact sheets of the lesson and group dialogs, filled from a copy of the delivered database with a few
// groups of the default user.
#pragma once

#include <QString>

namespace gallery {

bool saveLessonWindowSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
