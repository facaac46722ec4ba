// A program end for tests: it ends a test's "program" by throwing, so the test sees where the program
// would have ended and with which exit code.
#pragma once

#include "platform/program_end.h"

namespace testsupport {

struct ProgramEnded {
    int exitCode;
};

class ThrowingEnd final : public platform::ProgramEnd {
public:
    [[noreturn]] void end(int exitCode) override { throw ProgramEnded{exitCode}; }
};

} // namespace testsupport
