// "Zuvu'd er o Rizo?" and "Metamorphosis": their settings dialogs, the game windows while playing and
// after evaluation, and the end dialog.
#pragma once

#include <QString>

namespace gallery {

bool saveLetterGameSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
