// Contact sheets of the dictionary window (the default user, a user with "Přidat", no result) and of the
// running test's two developer windows, on a copy of the delivered database.
#pragma once

#include <QString>

namespace gallery {

bool saveDictionarySheets(const QString& programFolder, const QString& folder);

} // namespace gallery
