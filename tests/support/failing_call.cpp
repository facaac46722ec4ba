#include "support/failing_call.h"

#include "support/changing_read.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

extern "C" {
int __real_fsync(int fd);
int __real_close(int fd);
int __real_renameat(int from, const char* oldName, int to, const char* newName);
int __real_linkat(int from, const char* oldName, int to, const char* newName, int flags);
ssize_t __real_readlink(const char* path, char* text, size_t size);
int __real_open(const char* path, int flags, ...);
int __real_fstat(int fd, struct stat* info);
off_t __real_lseek(int fd, off_t offset, int whence);
ssize_t __wrap_read(int fd, void* buffer, size_t bytes);
int __wrap_fsync(int fd);
int __wrap_close(int fd);
int __wrap_renameat(int from, const char* oldName, int to, const char* newName);
int __wrap_linkat(int from, const char* oldName, int to, const char* newName, int flags);
ssize_t __wrap_readlink(const char* path, char* text, size_t size);
int __wrap_open(const char* path, int flags, ...);
int __wrap_fstat(int fd, struct stat* info);
off_t __wrap_lseek(int fd, off_t offset, int whence);
}

namespace testsupport {
namespace {

struct Armed {
    SystemCall call = SystemCall::Fsync;
    int errorNumber = 0; // 0 while nothing is armed
    int passing = 0;     // the calls still to pass before the armed one
    bool struck = false;
    int synced = -1; // the descriptor this thread synced last: a close fails only for a file written
};

thread_local Armed armed;

struct Before {
    SystemCall call = SystemCall::Fsync;
    std::function<void()> action; // empty while nothing is armed
    bool ran = false;
};

thread_local Before before;

// Runs the armed action when this is its call, once.
void runBefore(SystemCall call) {
    if (!before.action || before.ran || before.call != call)
        return;
    before.ran = true;
    before.action();
}

// Whether this call is the armed one; then it is spent, and the call fails with errno set.
bool strikes(SystemCall call) {
    if (armed.errorNumber == 0 || armed.struck || armed.call != call)
        return false;
    if (armed.passing > 0) {
        --armed.passing;
        return false;
    }
    armed.struck = true;
    errno = armed.errorNumber;
    return true;
}

} // namespace

FailingCall::FailingCall(SystemCall call, int errorNumber, int passing) {
    armed = {call, errorNumber, passing, false, -1};
}

FailingCall::~FailingCall() {
    armed = {};
}

bool FailingCall::struck() const {
    return armed.struck;
}

BeforeCall::BeforeCall(SystemCall call, std::function<void()> action) {
    before = {call, std::move(action), false};
}

BeforeCall::~BeforeCall() {
    before = {};
}

bool BeforeCall::ran() const {
    return before.ran;
}

} // namespace testsupport

using testsupport::SystemCall;

int __wrap_fsync(int fd) {
    if (testsupport::strikes(SystemCall::Fsync))
        return -1;
    testsupport::armed.synced = fd;
    return __real_fsync(fd);
}

// Files only read (a settings file, a lock) are closed too on the way: the close of a written file fails.
int __wrap_close(int fd) {
    const int closed = __real_close(fd);
    return fd == testsupport::armed.synced && testsupport::strikes(SystemCall::Close) ? -1 : closed;
}

int __wrap_renameat(int from, const char* oldName, int to, const char* newName) {
    testsupport::runBefore(SystemCall::Renameat);
    return testsupport::strikes(SystemCall::Renameat) ? -1 : __real_renameat(from, oldName, to, newName);
}

int __wrap_linkat(int from, const char* oldName, int to, const char* newName, int flags) {
    testsupport::runBefore(SystemCall::Linkat);
    return testsupport::strikes(SystemCall::Linkat) ? -1 : __real_linkat(from, oldName, to, newName, flags);
}

ssize_t __wrap_readlink(const char* path, char* text, size_t size) {
    testsupport::runBefore(SystemCall::Readlink);
    return testsupport::strikes(SystemCall::Readlink) ? -1 : __real_readlink(path, text, size);
}

// The mode is there only for a file that the open may make.
int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list more;
        va_start(more, flags);
        mode = va_arg(more, mode_t);
        va_end(more);
    }
    testsupport::runBefore(SystemCall::Open);
    return testsupport::strikes(SystemCall::Open) ? -1 : __real_open(path, flags, mode);
}

// A read that passes goes on to the file that changes between reads, if it is that one.
ssize_t __wrap_read(int fd, void* buffer, size_t bytes) {
    testsupport::runBefore(SystemCall::Read);
    return testsupport::strikes(SystemCall::Read) ? -1 : testsupport::readChanging(fd, buffer, bytes);
}

int __wrap_fstat(int fd, struct stat* info) {
    return testsupport::strikes(SystemCall::Fstat) ? -1 : __real_fstat(fd, info);
}

off_t __wrap_lseek(int fd, off_t offset, int whence) {
    return testsupport::strikes(SystemCall::Lseek) ? -1 : __real_lseek(fd, offset, whence);
}
