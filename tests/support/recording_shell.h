// A desktop shell for tests: it starts nothing and lists the requests it was given, in order. It takes
// every request unless told to refuse.
#pragma once

#include "platform/shell.h"

#include <vector>

namespace testsupport {

class RecordingShell final : public platform::Shell {
public:
    bool execute(const platform::ShellRequest& request) override {
        requests.push_back(request);
        return accept;
    }
    std::vector<platform::ShellRequest> requests;
    bool accept = true;
};

} // namespace testsupport
