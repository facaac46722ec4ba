// Contact sheets of the custom-drawn controls in their states, over the skin background: push and link
// buttons, the page menu, the option-page list, the tool bars with a tip.
#pragma once

#include <QString>

namespace gallery {

// Needs the program's skin loaded (NastavSkiny) first.
bool saveButtonSheets(const QString& folder);

} // namespace gallery
