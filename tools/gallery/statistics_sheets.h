// Contact sheets of the statistics summary, the revision and word draw pages and their dialogs, filled
// from a copy of the delivered database where the default user has answered words over a few weeks.
#pragma once

#include <QString>

namespace gallery {

bool saveStatisticsSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
