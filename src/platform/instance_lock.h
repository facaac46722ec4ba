// "Is another instance of the program running?", asked once at start-up. Every running instance holds a
// shared lock on a file in the user's runtime folder for its whole life; the kernel frees it on any exit,
// a crash or a kill included, so a stale answer cannot outlive the process.
#pragma once

#include <QString>

namespace platform {

class InstanceLock {
public:
    // Decides at once, then holds the lock until the object is destroyed.
    explicit InstanceLock(const QString& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when another holder had the lock when this one was taken.
    bool anotherInstanceRunning() const { return m_another; }

private:
    int m_fd = -1;
    bool m_another = false;
};

// The program's own answer, decided on the first call and held until the process ends.
bool anotherInstanceRunning();

// The runtime folder the program's lock lies in (XDG_RUNTIME_DIR).
QString instanceLockFolder();

} // namespace platform
