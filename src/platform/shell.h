// Opening a document or a web address with the program the desktop associates with it. Engine code asks
// through this interface, so tests record the requests instead of starting anything.
#pragma once

#include <QString>

namespace platform {

struct ShellRequest {
    QString verb; // "open" (or empty, which means the same)
    QString file; // a document path or a web address
    QString parameters;
    QString folder;   // where a relative document path lies
    int showMode = 1; // 1: a normal window
};

class Shell {
public:
    virtual ~Shell() = default;
    // True when the desktop took the request.
    virtual bool execute(const ShellRequest& request) = 0;
};

// The desktop's own opener. It opens documents and addresses; it cannot pass parameters to the program
// it starts, and other verbs than "open" fail.
class DesktopShell final : public Shell {
public:
    bool execute(const ShellRequest& request) override;
};

} // namespace platform
