// The settings window with its reset button shown, as the developer switch shows it, and the three
// developers' windows filled as a developer would use them, on a copy of the delivered database.
#pragma once

#include <QString>

namespace gallery {

bool saveMaintenanceSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
