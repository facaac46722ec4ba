#include "app/startup.h"
#include "core/database_schema.h"
#include "core/main_hlavni.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "support/child_process.h"
#include "support/fixture_database.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using testsupport::StagedProgram;

const QString kAlreadyRunning = QStringLiteral("MSGBOX|information|ok|Tarvenix|Program je již spuštěn");
// Another locale than Czech: the trace date must not follow it.
const QStringList kScriptedEnglish{"TARVENIX_MSGBOX_ANSWERS=", "LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8"};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeOldLog(const QString& folder) {
    QFile old(QDir(folder).filePath("log.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old run\r\n");
}

TEST(RawCommandLine, IsTheArgumentsJoinedBySingleBlanks) {
    EXPECT_EQ(app::rawCommandLine({}), "");
    EXPECT_EQ(app::rawCommandLine({"debug"}), "debug");
    EXPECT_EQ(app::rawCommandLine({" debug"}), " debug");
    EXPECT_EQ(app::rawCommandLine({"C:\\a b.LTX"}), "C:\\a b.LTX");
    EXPECT_EQ(app::rawCommandLine({"a", "", "b"}), "a  b");
}

TEST(StartUp, SeedsTheRandomSourceFromTheClock) {
    QTemporaryDir folder;
    platform::setProgramFolder(folder.path());
    {
        platform::db::Connection db;
        core::createDatabase(db, QDir(folder.path()).filePath("data.dat"));
        testsupport::fillFixture(db);
    }
    const QDateTime start(QDate(2026, 12, 10), QTime(17, 28, 3, 250));
    platform::SetClock clock(start);
    platform::SeededRandom random(0);
    platform::ScopedServices installed({.clock = &clock, .random = &random});
    app::Main("apple");
    platform::SeededRandom expected(static_cast<uint64_t>(start.toMSecsSinceEpoch()));
    EXPECT_EQ(random.next(), expected.next());
    platform::setProgramFolder(QString());
}

TEST(StartUpProcess, DebugWritesOneTraceLineInTheCzechFormatAfterDeletingTheOldLog) {
    StagedProgram staged;
    staged.addDatabase();
    writeOldLog(staged.folder());
    const auto run = staged.run({"debug"}, kScriptedEnglish);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString log = QString::fromLatin1(readAll(QDir(staged.folder()).filePath("log.txt")));
    static const QRegularExpression line(
        QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4} \\d{1,2}:\\d\\d:\\d\\d: (.*) : (.*) : (.*)$"));
    const QStringList lines = log.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 2) << log.toStdString();
    EXPECT_EQ(lines.last(), QString()) << "the log ends with a line end";
    for (const QString& l : lines.mid(0, lines.size() - 1))
        EXPECT_TRUE(line.match(l).hasMatch()) << l.toStdString();
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(": main : load : 4"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(": main : load : 3\r\n"))) << log.toStdString();
}

TEST(StartUpProcess, AnyOtherCommandLineWritesNoLogAndStillDeletesTheOldOne) {
    StagedProgram staged;
    staged.addDatabase();
    for (const QStringList& arguments : {QStringList{" debug"}, QStringList{"Debug"}, QStringList{"DEBUG"},
                                         QStringList{"debug "}, QStringList{"debug", "x"}, QStringList{}}) {
        writeOldLog(staged.folder());
        const auto run = staged.run(arguments, kScriptedEnglish);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(QDir(staged.folder()).filePath("log.txt")))
            << arguments.join('|').toStdString();
        EXPECT_FALSE(run.err.contains("MSGBOX")) << run.err.toStdString();
    }
}

TEST(StartUpProcess, AnEmptyStartWhileAnotherRunsSaysSoAndEndsUntilThatOneIsKilled) {
    StagedProgram staged;
    staged.addDatabase();
    QProcess first;
    first.start(testsupport::helperProgram(), {"lock"});
    ASSERT_TRUE(first.waitForReadyRead(20000));
    ASSERT_EQ(QString::fromUtf8(first.readLine()).trimmed(), "alone");

    const auto empty = staged.run({}, kScriptedEnglish);
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(empty.err.contains(kAlreadyRunning)) << empty.err.toStdString();

    // With a command line the second instance goes on; "debug" gives it its own trace.
    const auto debug = staged.run({"debug"}, kScriptedEnglish);
    EXPECT_FALSE(debug.err.contains("MSGBOX")) << debug.err.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(staged.folder()).filePath("log.txt")));

    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished(20000));
    const auto after = staged.run({}, kScriptedEnglish);
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_FALSE(after.err.contains("MSGBOX")) << after.err.toStdString();
}

} // namespace
