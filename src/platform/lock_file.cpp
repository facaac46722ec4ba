/*
 * Opens a lock file and places, tries or drops a flock on its descriptor; the descriptor belongs
 * to the caller, and with its last copy closed the lock goes too.
 */
#include "platform/lock_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace platform {

int openLockFile(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

int lockRetrying(int fd, int operation) {
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace platform
