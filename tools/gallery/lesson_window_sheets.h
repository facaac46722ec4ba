// Contact sheets of the lesson and group dialogs and of the small dictionary page, filled from a copy of
// the delivered database with a few groups and answered words of the default user.
#pragma once

#include <QString>

namespace gallery {

bool saveLessonWindowSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
