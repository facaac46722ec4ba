// Ending the program: the Parts' "the program ends" goes through here, from anywhere, also from inside a
// nested modal loop.
#pragma once

#include <functional>

namespace platform {

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    // Writes a trace line, closes the database if it is open, and ends the process at once.
    [[noreturn]] virtual void end(int exitCode) = 0;
};

// The real end: runs the registered closers (the database connection) in reverse order, then exits.
class ProcessEnd final : public ProgramEnd {
public:
    [[noreturn]] void end(int exitCode) override;
};

// Something to do before the process ends (close the database). Returns an id for removal.
int addCloser(std::function<void()> closer);
void removeCloser(int id);
void runClosers();

} // namespace platform
