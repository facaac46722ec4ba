// The games page, the "RazeDiverer" board mid-game, its dialogs and the letter tiles.
#pragma once

#include <QString>

namespace gallery {

bool saveGamesSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
