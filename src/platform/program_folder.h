// The program folder: where data.dat and the media folders are delivered. A staged build keeps them beside
// the executable; an installed program keeps them in the data folder of its prefix (share/tarvenix beside
// bin/), which nobody but root writes.
#pragma once

#include <QString>

namespace platform {

// The folder of the delivered data, unless a test has set another one.
QString programFolder();
// True when the program runs from an installed prefix rather than a staged build folder.
bool programInstalled();
// Tests point the program at a staged folder of their own.
void setProgramFolder(const QString& folder);

} // namespace platform
