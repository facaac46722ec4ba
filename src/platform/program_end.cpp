#include "platform/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace platform {
namespace {
std::map<int, std::function<void()>>& closers() {
    static std::map<int, std::function<void()>> registry;
    return registry;
}
int nextCloserId = 1;
} // namespace

int addCloser(std::function<void()> closer) {
    const int id = nextCloserId++;
    closers().emplace(id, std::move(closer));
    return id;
}

void removeCloser(int id) {
    closers().erase(id);
}

void runClosers() {
    auto& all = closers();
    while (!all.empty()) {
        auto last = std::prev(all.end());
        auto closer = std::move(last->second);
        all.erase(last);
        closer();
    }
}

void ProcessEnd::end(int exitCode) {
    if (m_trace)
        m_trace(exitCode);
    runClosers();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform
