#include "platform/instance_lock.h"

#include "platform/lock_file.h"

#include <QDir>
#include <QStandardPaths>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

// Every instance keeps a shared lock on "tarvenix.lock". A starting instance asks for the exclusive lock
// without waiting: it gets it only when nobody else holds the file. The short exclusive "tarvenix.gate"
// lock makes asking and taking one step, so two instances starting together cannot both find the file
// free.
InstanceLock::InstanceLock(const QString& folder) {
    // Without a lock file nothing can be known; the program then starts as if it ran alone.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QDir dir(folder);
    m_fd = openLockFile(dir.filePath(QStringLiteral("tarvenix.lock")));
    const int gate = openLockFile(dir.filePath(QStringLiteral("tarvenix.gate")));
    if (m_fd < 0 || gate < 0 || lockRetrying(gate, LOCK_EX) != 0) {
        if (gate >= 0)
            ::close(gate);
        return;
    }
    m_another = lockRetrying(m_fd, LOCK_EX | LOCK_NB) != 0;
    lockRetrying(m_fd, LOCK_SH);
    ::close(gate);
}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString instanceLockFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

bool anotherInstanceRunning() {
    // Never destroyed: the lock is held until the process ends, however it ends.
    static const InstanceLock* const lock = new InstanceLock(instanceLockFolder());
    return lock->anotherInstanceRunning();
}

} // namespace platform
