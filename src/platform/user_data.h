// Each OS user's own data. A staged build folder that its user can write holds that user's data itself, as
// it always has. Otherwise (an installed program, or a folder the user cannot write) the user's database,
// trace log and added media live in the user's data folder, $XDG_DATA_HOME/Tarvenix, which is 0700. The
// database, the trace log and the files copied in are 0600 in either place, since they hold passwords and
// answers; another OS user's first start copies the delivered database, never the staged folder's own.
#pragma once

#include <QFileDevice>
#include <QString>
#include <optional>

namespace platform {

// Where the user's database, trace log and added media lie.
QString userDataFolder();
// True when that is not the program folder, so look-ups go to the user's folder first and then to the
// delivered files of the program folder.
bool userDataApart();
// The mode of a file the program writes for the user: 0600, also in a staged folder other OS users share.
inline constexpr QFileDevice::Permissions kUserFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes the folder (0700 when apart) with its parents; the Czech cause of a failure, nothing on success.
std::optional<QString> makeUserFolder(const QString& folder);

// Makes the user's data folder and, on the first start, copies the delivered data.dat into it, after
// removing the log files (-wal, -shm, -journal) that a deleted database left beside it. A newer delivered
// data.dat never replaces the user's copy. What only the user's runs wrote (the database, the trace log,
// imported media) is made private, also where an earlier start left it readable, and what copies and
// settings changes that were cut short left (removeInterruptedCopies) is removed. The Czech message of a
// failure, nothing on success.
std::optional<QString> prepareUserData();

// Tests give the user a data folder of their own apart from the program folder; empty undoes it.
void setUserDataFolder(const QString& folder);

} // namespace platform
