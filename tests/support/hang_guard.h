// A test whose code would never return fails instead of holding its run for ever: once a generous limit has
// passed, the process writes what hung and ends with a failure.
#pragma once

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace testsupport {

class HangGuard {
public:
    // what: what runs under the guard, named in the failure.
    explicit HangGuard(const char* what, unsigned seconds = 120) {
        guarded() = what;
        m_before = std::signal(SIGALRM, &HangGuard::expired);
        ::alarm(seconds);
    }
    ~HangGuard() {
        ::alarm(0);
        std::signal(SIGALRM, m_before);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    static const char*& guarded() {
        static const char* what = nullptr;
        return what;
    }
    // Only calls that are safe in a signal handler.
    static void expired(int) {
        static const char kStart[] = "\nHUNG, the test fails: ";
        static_cast<void>(::write(STDERR_FILENO, kStart, sizeof kStart - 1));
        static_cast<void>(::write(STDERR_FILENO, guarded(), std::strlen(guarded())));
        static_cast<void>(::write(STDERR_FILENO, "\n", 1));
        ::_exit(124);
    }

    void (*m_before)(int) = nullptr;
};

} // namespace testsupport
