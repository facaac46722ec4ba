// A full disk made deterministic: the database may not grow by a single page, and its pages are filled
// so that a save of any of the program's rows needs a new one.
#pragma once

namespace platform::db {
class Connection;
}

namespace testsupport {

// Fills the user-setting table to the database's page limit with rows of filler users (negative ids,
// an empty name) that no one reads, so the next row stored there has no room.
void fillToPageLimit(platform::db::Connection& db);
// Gives the room back: the database may grow again.
void liftPageLimit(platform::db::Connection& db);

} // namespace testsupport
