// Contact sheets of the user windows, the settings window on each of its pages and the three choosers,
// shown as a user meets them, on a copy of the delivered database with two sample users.
#pragma once

#include <QString>

namespace gallery {

bool saveUserWindowSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
