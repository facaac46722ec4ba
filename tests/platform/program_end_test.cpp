/*
 * Has a helper process end with code 7, then checks its exit code, its output and the last line of
 * its log.
 */
#include "platform/program_end.h"
#include "platform/text_file_1250.h"
#include "support/child_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramEnd, FromANestedLoopWritesItsTraceLineRunsTheClosersAndEndsWithTheCode) {
    QTemporaryDir folder;
    // The ending happens in a child, as it would stop the test program too.
    const auto ended = testsupport::runChild(testsupport::helperProgram(), {"end", folder.path(), "7"});
    ASSERT_TRUE(ended.finished);
    EXPECT_EQ(ended.exitCode, 7);
    EXPECT_EQ(ended.out, "closed\n");
    const QString log = platform::readText1250(QDir(folder.path()).filePath("log.txt")).text;
    EXPECT_TRUE(log.endsWith(": main : END : 7\n")) << log.toStdString();
}

} // namespace
