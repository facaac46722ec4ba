/*
 * Ends the process after the trace hook and the closers have run, in that order.
 */
#include "platform/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {
std::vector<std::function<void()>>& closers() {
    static std::vector<std::function<void()>> registry;
    return registry;
}
} // namespace

void addCloser(std::function<void()> closer) {
    closers().push_back(std::move(closer));
}

void runClosers() {
    auto& all = closers();
    while (!all.empty()) {
        // Taken off the list before it runs, so a closer that itself ends the program is not run
        // twice.
        auto closer = std::move(all.back());
        all.pop_back();
        closer();
    }
}

void ProcessEnd::end(int exitCode) {
    if (m_trace)
        m_trace(exitCode);
    runClosers();
    // _Exit need not flush stdio buffers, so buffered output is written here.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform
