// Lock files held with the system's own file locks (flock). The file stays empty and is never removed: the
// kernel drops a lock on any exit, a crash or a kill included, so no stale lock can outlive its holder, and
// a file that stays in place cannot be removed under a process that is just taking its lock.
#pragma once

#include <QString>

namespace platform {

// Opens the lock file, making it for the owner alone when it is new; -1 with errno set when it cannot be
// opened. Close-on-exec: a program started from here (a browser, a file manager) must not keep a lock alive.
int openLockFile(const QString& path);

// flock, asked again when a signal interrupts it; 0, or -1 with errno set.
int lockRetrying(int fd, int operation);

} // namespace platform
