// Each OS user's own data. A staged build folder that its user can write holds that user's data itself, as
// it always has. Otherwise (an installed program, or a folder the user cannot write) the user's database,
// trace log and added media live in the user's data folder, $XDG_DATA_HOME/Tarvenix: the folder is 0700,
// the database and the files copied in are 0600, since they hold passwords and answers.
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
// The mode of a file the program writes into the user's data folder: 0600 apart, 0644 in the program
// folder, which other OS users may share.
QFileDevice::Permissions userFileMode();

// Makes the folder (0700 when apart) with its parents; false when it cannot be made.
bool makeUserFolder(const QString& folder);

// Makes the user's data folder and, on the first start, copies the delivered data.dat into it, after
// removing the log files (-wal, -shm, -journal) that a deleted database left beside it. A newer delivered
// data.dat never replaces the user's copy. The Czech message of a failure, nothing on success.
std::optional<QString> prepareUserData();

// Tests give the user a data folder of their own apart from the program folder; empty undoes it.
void setUserDataFolder(const QString& folder);

} // namespace platform
