// The steps that bring an existing data.dat up to the program's schema version. Each step is one
// transaction that also stores the version it reaches, so a step cut short (a kill, a full disk) leaves
// the file as it was, usable, and runs again at the next start.
#pragma once

namespace platform::db {
class Connection;
}

namespace core {

// True when the file is at the program's version afterwards. A step that cannot run (the file locked by
// another program or not writable) leaves the file as it was and is tried again at the next start.
bool upgradeDatabase(platform::db::Connection& connection);

} // namespace core
