// Two processes on one data.dat, and a process killed inside a write transaction.
#include "core/database_check.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/child_process.h"
#include "support/fixture_database.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

constexpr int kWriterA = 501;
constexpr int kWriterB = 502;

struct Writer {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    Writer(const QString& path, const char* mode, int user, int amount = 0) {
        QStringList args{path, QString::fromLatin1(mode), QString::number(user)};
        if (amount)
            args << QString::number(amount);
        process->start(QStringLiteral(TARVENIX_DB_WRITER), args);
        EXPECT_TRUE(process->waitForStarted());
    }
    // Waits for the line the writer prints at that point.
    void waitFor(const char* line) {
        while (!process->canReadLine())
            ASSERT_TRUE(process->waitForReadyRead(testsupport::kChildLimitMs))
                << process->readAllStandardError().toStdString();
        EXPECT_EQ(process->readLine().trimmed(), QByteArray(line));
    }
    void waitInside() { waitFor("inside"); }
    void expectSuccess() {
        ASSERT_TRUE(process->waitForFinished(testsupport::kChildLimitMs));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
};

int answersOf(platform::db::Connection& db, int user) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM slovnik_statistika WHERE user = ?"), {user})
        .toInt();
}

TEST(DatabaseProcesses, TwoWritersAtOnceBothSucceedAndLoseNothing) {
    testsupport::FixtureDatabase fixture;
    Writer holder(fixture.path(), "hold", kWriterA);
    holder.waitInside();
    // Both start writing while the first holds its write transaction, which ends once both are ready: they
    // wait on the lock as long as it takes the test to say so, far within the busy timeout.
    Writer second(fixture.path(), "rows", kWriterB, 200);
    Writer third(fixture.path(), "rows", kWriterB + 1, 200);
    second.waitFor("ready");
    third.waitFor("ready");
    holder.process->write("\n");
    ASSERT_TRUE(holder.process->waitForBytesWritten(testsupport::kChildLimitMs));
    holder.expectSuccess();
    second.expectSuccess();
    third.expectSuccess();
    EXPECT_EQ(answersOf(fixture.db(), kWriterA), 1);
    EXPECT_EQ(answersOf(fixture.db(), kWriterB), 200);
    EXPECT_EQ(answersOf(fixture.db(), kWriterB + 1), 200);
}

// The file keeps a write-ahead log whose commits do not wait for the disk: a process killed without
// closing the file still leaves every transaction it committed, and none of the one it was inside.
TEST(DatabaseProcesses, KilledInsideAWriteTransactionLeavesNoneOfItAndAllItCommitted) {
    testsupport::FixtureDatabase fixture;
    const int shipped =
        fixture.db().scalar(QStringLiteral("SELECT count(*) FROM slovnik_statistika")).toInt();
    fixture.db().close();
    {
        Writer committed(fixture.path(), "rows", kWriterA, 10);
        committed.expectSuccess();
    }
    Writer killed(fixture.path(), "endless", kWriterB, 7);
    killed.waitInside();
    killed.process->kill(); // SIGKILL: no closer, no rollback of its own, the log never written back
    ASSERT_TRUE(killed.process->waitForFinished());
    EXPECT_GT(QFileInfo(fixture.path() + QStringLiteral("-wal")).size(), 0)
        << "the transactions never reached the log";

    platform::db::Connection db;
    db.open(fixture.path(), core::kConnectString);
    const core::DatabaseCheck check = core::checkDatabase(db);
    EXPECT_TRUE(check.ok) << check.report.toStdString();
    EXPECT_EQ(answersOf(db, kWriterB), 7);
    EXPECT_EQ(answersOf(db, kWriterA), 10);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM slovnik_statistika")).toInt(), shipped + 17);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

} // namespace
