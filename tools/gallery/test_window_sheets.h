// The contact sheet of the test window: each answer mode before and after the verdict, the irregular-form
// rows, a long meaning on two lines, the time bar and the tool bar with the time.
#pragma once

#include <QString>

namespace gallery {

// programFolder holds the delivered data.dat, skins and media; the tests run on a copy of the database.
bool saveTestWindowSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
