// The hand-offs whose lesson is stored. A lesson file that a second start handed over is imported once:
// the save that stores its lesson also marks its entry of the hand-off queue done, and a poll that meets a
// marked entry (the program ended after that save, before the entry left the queue) only removes it.
#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

// Marks the queue entry of that id done; called inside the save that stores its lesson. The marks of
// entries that have left the queue go in the same save, so there are never more marks than entries.
void markHandOffDone(platform::db::Connection& db, const QString& id);
// True when the lesson of the queue entry of that id is stored already.
bool handOffDone(platform::db::Connection& db, const QString& id);
