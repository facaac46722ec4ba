#include "platform/shell.h"

#include <gtest/gtest.h>

namespace {

// Only requests the desktop opener refuses before it reaches the desktop; the rest would start programs.
TEST(DesktopShell, RefusesOtherVerbsThanOpenAndAnEmptyFile) {
    platform::DesktopShell shell;
    EXPECT_FALSE(shell.execute({"print", "/tmp/a.txt", "", "", 1}));
    EXPECT_FALSE(shell.execute({"open", "  ", "", "", 1}));
    EXPECT_FALSE(shell.execute({"", "", "0", "0", 1}));
}

} // namespace
