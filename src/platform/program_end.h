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

// The real end: writes the trace line through the given hook, runs the registered closers (the database
// connection) in reverse order, then exits without unwinding, so it works from inside any modal loop.
class ProcessEnd final : public ProgramEnd {
public:
    using Trace = std::function<void(int exitCode)>;
    explicit ProcessEnd(Trace trace = {}) : m_trace(std::move(trace)) {}
    [[noreturn]] void end(int exitCode) override;

private:
    Trace m_trace;
};

// Something to do before the process ends (close the database).
void addCloser(std::function<void()> closer);
void runClosers();

} // namespace platform
