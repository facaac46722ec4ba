// One failure of a system call that the writer of whole files makes, where only the system gives it (a
// disk that fails at the sync, a network file system that reports a lost write at the close, a rename
// refused): the test binary is linked with the linker's --wrap for these calls (see
// tests/platform/CMakeLists.txt), so the program's own code meets the failure at the very call. Every call
// passes through to the system unless a test arms one failure, for its own thread only.
#pragma once

namespace testsupport {

enum class SystemCall { Fsync, Close, Renameat };

class FailingCall {
public:
    // The next such call of this thread fails with the error number; a close fails only for a descriptor that
    // was synced (a file written), and still closes it.
    FailingCall(SystemCall call, int errorNumber);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    // Whether the armed call came and failed.
    bool struck() const;
};

} // namespace testsupport
