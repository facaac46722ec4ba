// Contact sheets of the skin: every picture as loaded, the mask pairs over three grounds, and the pieces
// put together as the controls put them.
#pragma once

#include <QString>

class C_Skiny;

namespace gallery {

bool saveSkinSheets(const C_Skiny& skin, const QString& folder);

} // namespace gallery
