// Contact sheets of the text entry, sound icons, transcriptions, progress meter and note-icon picker, each
// set up in the states a user meets and grabbed as the screen shows it.
#pragma once

#include <QString>

namespace gallery {

bool saveControlSheets(const QString& folder);

} // namespace gallery
