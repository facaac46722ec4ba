// One failure of a system call that the writer of whole files makes, where only the system gives it (a
// disk that fails at the sync, a network file system that reports a lost write at the close, a rename
// refused, a link that cannot be read, a file that cannot be opened, measured, sought or read, a read broken
// in by a signal), or what another process does right before such a call (as a file put in the place of
// another right before its open, or one that grows right before it is read): the test binary
// is linked with the linker's --wrap for these calls (tarvenix_failing_calls in tests/CMakeLists.txt), so
// the program's own code meets it at the very call. Every call passes through to the system unless a test
// arms one, for its own thread only.
#pragma once

#include <functional>

namespace testsupport {

enum class SystemCall { Fsync, Close, Renameat, Linkat, Readlink, Open, Read, Fstat, Lseek };

class FailingCall {
public:
    // The next such call of this thread after the passing ones fails with the error number (a read that
    // fails part-way passes the first); a close fails only for a descriptor that was synced (a file
    // written), and still closes it.
    FailingCall(SystemCall call, int errorNumber, int passing = 0);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    // Whether the armed call came and failed.
    bool struck() const;
};

// Runs the action once, right before the next such call of this thread goes to the system.
class BeforeCall {
public:
    BeforeCall(SystemCall call, std::function<void()> action);
    ~BeforeCall();
    BeforeCall(const BeforeCall&) = delete;
    BeforeCall& operator=(const BeforeCall&) = delete;

    // Whether the call came and the action ran.
    bool ran() const;
};

} // namespace testsupport
