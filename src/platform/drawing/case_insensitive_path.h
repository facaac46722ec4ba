// Finding a media or skin file whatever the letter case of its name on disk: names come with "\" or "/"
// between folders and in any case, as the program's data has always named them.
#pragma once

#include <QString>

namespace platform::drawing {

// The existing path under `base` whose parts match `relative` without regard to letter case, or an empty
// text when there is none. A relative name holding ".." or starting at a root is never followed.
QString findFileCaseInsensitive(const QString& base, const QString& relative);

} // namespace platform::drawing
