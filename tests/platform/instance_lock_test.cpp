/*
 * Checks how a program learns that another instance is running, with a folder as the common point.
 * The first tests hold several locks in one process; the last uses a helper program, because only
 * a separate process can be killed while it holds the lock.
 */
#include "platform/instance_lock.h"
#include "support/child_process.h"

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(InstanceLock, TheFirstRunsAloneAndEveryLaterOneSeesAnother) {
    QTemporaryDir dir;
    auto first = std::make_unique<platform::InstanceLock>(dir.path());
    EXPECT_FALSE(first->anotherInstanceRunning());
    auto second = std::make_unique<platform::InstanceLock>(dir.path());
    EXPECT_TRUE(second->anotherInstanceRunning());
    // The second instance runs too, so with the first gone a third still sees it.
    first.reset();
    // The unnamed third lock lives only to the end of this statement, so it does not count in the
    // next check.
    EXPECT_TRUE(platform::InstanceLock(dir.path()).anotherInstanceRunning());
    second.reset();
    EXPECT_FALSE(platform::InstanceLock(dir.path()).anotherInstanceRunning());
}

TEST(InstanceLock, TheAnswerIsDecidedOnce) {
    QTemporaryDir dir;
    platform::InstanceLock mine(dir.path());
    // Both locks exist before either is asked, so the earlier one must not take the later for
    // another instance.
    platform::InstanceLock later(dir.path());
    EXPECT_FALSE(mine.anotherInstanceRunning());
    EXPECT_TRUE(later.anotherInstanceRunning());
}

TEST(InstanceLockProcesses, AKilledHolderNoLongerCounts) {
    QProcess holder;
    holder.start(testsupport::helperProgram(), {"lock"});
    // The helper's first output shows it has its answer, so the check below cannot run too early.
    ASSERT_TRUE(holder.waitForReadyRead(testsupport::kChildLimitMs));
    EXPECT_EQ(QString::fromUtf8(holder.readLine()).trimmed(), "alone");

    const auto whileHeld = testsupport::runChild(testsupport::helperProgram(), {"check"});
    EXPECT_EQ(whileHeld.out.trimmed(), "another");

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    // SIGKILL lets no destructor run; waiting here makes sure the process is gone before the next
    // check.
    ASSERT_TRUE(holder.waitForFinished(testsupport::kChildLimitMs));
    const auto afterKill = testsupport::runChild(testsupport::helperProgram(), {"check"});
    EXPECT_EQ(afterKill.out.trimmed(), "alone");
}

} // namespace
