// The program folder: where the executable lies beside data.dat and the media folders.
#pragma once

#include <QString>

namespace platform {

// The folder of the running executable, unless a test has set another one.
QString programFolder();
// Tests point the program at a staged folder of their own.
void setProgramFolder(const QString& folder);

} // namespace platform
