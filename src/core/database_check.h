// The check of the database file: the engine's integrity check and the stored schema version, reported in
// Czech for the user.
#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace core {

struct DatabaseCheck {
    bool ok = false;
    QString report; // Czech, ready for a message box
};

DatabaseCheck checkDatabase(platform::db::Connection& connection);

} // namespace core
