/*
 * Checks program start-up from the outside: most tests stage a program folder, run the driven
 * executable in it with a script of steps, and compare its report lines, message boxes, trace log,
 * exit code and stored settings. A test prepares state through short-lived database connections or
 * the settings store, starts one or more processes, then reads the same places back. The hand-off
 * queue lies outside the staged folder and outlives a run, so tests that depend on it clear it
 * themselves. A few tests at the top call the command-line and start functions directly in this
 * process.
 */
#include "app/command_line.h"
#include "app/frm_main.h"
#include "app/startup.h"
#include "core/c_user.h"
#include "core/database_schema.h"
#include "core/hand_off_poll.h"
#include "core/main_hlavni.h"
#include "core/registry.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "support/built_delivery.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/file_mode.h"
#include "support/file_size_limit.h"
#include "support/fixture_database.h"
#include "support/modes_apply.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

using testsupport::StagedProgram;

// Message boxes are compared as whole lines: kind, buttons, title and text, separated by "|". A
// change to any of the four fields breaks the comparison.
const QString kAlreadyRunning = QStringLiteral("MSGBOX|information|ok|Tarvenix|Program je již spuštěn");
// Another locale than Czech: the trace date must not follow it.
const QStringList kScriptedEnglish{"TARVENIX_MSGBOX_ANSWERS=", "LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8"};

using testsupport::fileBytes;

// The start-up with a scripted user, staged with the fixture database and the built skins.
struct Driven : StagedProgram {
    // Each object gets a staged folder with its own database, so settings written by one run are
    // seen by later runs on the same object and not by another test's.
    Driven() : StagedProgram(QStringLiteral(TARVENIX_TEST_DRIVEN)) {
        addDatabase();
        addSkins();
    }
};

// Runs the staged program once with a step script. The steps are separated by ";" and travel in
// TARVENIX_DRIVE, which is appended to the caller's variables; arguments reach the program
// unchanged, blanks and quotes included.
testsupport::ChildResult drive(const StagedProgram& staged, const QStringList& arguments,
                               const QString& steps, const QStringList& environment) {
    return staged.run(arguments, environment + QStringList{"TARVENIX_DRIVE=" + steps});
}

// The driver's report lines of one kind, in their order.
QStringList lines(const testsupport::ChildResult& run, const char* kind) {
    // The first field must equal the kind as a whole, so asking for "DICT" does not return
    // "DICTVIEW|go|..." lines. No match gives an empty list, which callers use to prove that
    // something did not happen.
    QStringList found;
    for (const QString& line : run.out.split(u'\n'))
        if (line.section(u'|', 0, 0) == QLatin1String(kind))
            found << line;
    return found;
}

// Opens a connection of its own for one read and closes it on return, so nothing here keeps the
// file open while a later step starts the program. Tests compare with "" where no value is
// expected to be stored.
QString storedSetting(const StagedProgram& staged, int user, int setting) {
    platform::db::Connection db;
    db.open(staged.filePath("data.dat"), core::kConnectString);
    return testsupport::storedSetting(db, user, setting);
}

// Deletes before inserting, so one row remains for the user and setting whether or not the program
// had stored one already. The setting number is passed as text in both statements; the value is
// text too, as in "True" or "36000".
void storeSetting(const StagedProgram& staged, int user, int setting, const QString& value) {
    platform::db::Connection db;
    db.open(staged.filePath("data.dat"), core::kConnectString);
    db.execute("delete from user_set where user=? and promena=?", {user, QString::number(setting)});
    db.insertRow("user_set", {"user", "promena", "hodnota"}, {user, QString::number(setting), value});
}

// The hand-off value where the program keeps it: in this test's private XDG folders, outside the
// test mode's own.
class ProgramsSettingsStore {
public:
    // The constructor and destructor switch a process-wide flag, so an object must stay alive for
    // as long as the store is used. The destructor turns test mode on without remembering the
    // earlier state: with two nested objects, the end of the inner one already moves the outer
    // one's reads back to the test folders.
    ProgramsSettingsStore() { QStandardPaths::setTestModeEnabled(false); }
    ~ProgramsSettingsStore() { QStandardPaths::setTestModeEnabled(true); }
    // A copy would switch test mode back on at its own destruction, while the first object is
    // still meant to keep it off.
    ProgramsSettingsStore(const ProgramsSettingsStore&) = delete;
    ProgramsSettingsStore& operator=(const ProgramsSettingsStore&) = delete;
};

// The values waiting in the hand-off queue, oldest first, joined by "|".
QString handOff() {
    // Declared before the queue is read, so the read goes to the folders that the started programs
    // use. Reading removes nothing, so a test may call this several times; an empty queue gives
    // "".
    const ProgramsSettingsStore store;
    QStringList values;
    for (const auto& entry : handedOver())
        values << entry.value;
    return values.join(u'|');
}

// Removes the stored key as a whole instead of taking entries one by one, so leftovers of an
// earlier test or a killed program cannot be mistaken for this test's hand-offs.
void clearHandOff() {
    const ProgramsSettingsStore store;
    platform::SettingsStore().remove("QZ4", "set", "command");
}

// The text has no date and no fields, so it cannot match the trace pattern: if the program
// appended to the old log instead of deleting it, the line check of the debug test would fail. A
// failed ASSERT here returns from this helper alone; the calling test goes on with the failure
// recorded.
void writeOldLog(const QString& folder) {
    QFile old(QDir(folder).filePath("log.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old run\r\n");
}

// The join adds no quotes and trims nothing. A leading blank stays, a path with a blank looks like
// two words afterwards, and an empty argument still gets its separators: "a", "" and "b" become
// "a", two blanks and "b".
TEST(RawCommandLine, IsTheArgumentsJoinedBySingleBlanks) {
    EXPECT_EQ(app::rawCommandLine({}), "");
    EXPECT_EQ(app::rawCommandLine({"debug"}), "debug");
    EXPECT_EQ(app::rawCommandLine({" debug"}), " debug");
    EXPECT_EQ(app::rawCommandLine({"C:\\a b.LTX"}), "C:\\a b.LTX");
    EXPECT_EQ(app::rawCommandLine({"a", "", "b"}), "a  b");
}

// The count includes the program name, so 1 means an empty command line. With 3, the two arguments
// after the name are joined, and the blank at the front of " debug" survives.
TEST(RawCommandLine, FromMainLeavesOutTheProgramName) {
    const char* const alone[] = {"tarvenix"};
    EXPECT_EQ(app::rawCommandLine(1, alone), "");
    const char* const withArguments[] = {"tarvenix", " debug", "C:\\a b.LTX"};
    EXPECT_EQ(app::rawCommandLine(3, withArguments), " debug C:\\a b.LTX");
}

// Runs the start in this process, with a fixed clock and a random source seeded with 0, then
// compares that source's next number with a fresh source seeded from the same moment. Everything
// the start reads has to be in place before the call: runtime folder, program folder, database,
// skins and services.
TEST(StartUp, SeedsTheRandomSourceFromTheClock) {
    QTemporaryDir folder;
    // The start takes the instance lock and holds it while this process lives; in a runtime folder of its
    // own, the programs that later tests of this process start find no other instance running.
    QTemporaryDir vlastniBeh;
    const QByteArray beh = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", vlastniBeh.path().toLocal8Bit());
    platform::setProgramFolder(folder.path());
    {
        // The block closes the connection before the start opens the same file.
        platform::db::Connection db;
        core::createDatabase(db, QDir(folder.path()).filePath("data.dat"));
        testsupport::fillFixture(db);
    }
    QFile::link(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR "/Skiny"), QDir(folder.path()).filePath("Skiny"));
    // The 250 milliseconds matter: the expected seed is the time in milliseconds since the epoch,
    // so a start that seeded from whole seconds would give another sequence.
    const QDateTime start(QDate(2026, 12, 10), QTime(17, 28, 3, 250));
    platform::SetClock clock(start);
    platform::SeededRandom random(0);
    // The services are replaced for the lifetime of this object, which covers the start and the
    // comparison after it.
    platform::ScopedServices installed({.clock = &clock, .random = &random});
    // A word takes the dictionary route, which loads no main frame and so needs no login here.
    app::Main("apple");
    // Equal seeds give equal sequences. Comparing the first number also requires that the start
    // draws nothing from the source after seeding it; a draw during start-up would shift the
    // sequence and fail this check.
    platform::SeededRandom expected(static_cast<uint64_t>(start.toMSecsSinceEpoch()));
    EXPECT_EQ(random.next(), expected.next());
    EXPECT_FALSE(app::frmmainNacten()) << "the dictionary run loads no frame";
    // Called while the program folder still points at the staged files; the folder and the
    // environment are put back only afterwards, for the tests that follow in this process.
    app::uvolniOknaStartu();
    platform::setProgramFolder(QString());
    qputenv("XDG_RUNTIME_DIR", beh);
}

// The run gets an English locale and a log left by an earlier run. Every line found afterwards has
// to match the Czech form, which proves both the format and the removal of the old text.
TEST(StartUpProcess, DebugWritesOneTraceLineInTheCzechFormatAfterDeletingTheOldLog) {
    const Driven staged;
    writeOldLog(staged.folder());
    const auto run = drive(staged, {"debug"}, "end", kScriptedEnglish);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString log = QString::fromLatin1(fileBytes(QDir(staged.folder()).filePath("log.txt")));
    // Day, month and hour may have one digit, minutes and seconds must have two. "5.1.2026
    // 9:07:03: main : load : 4" matches; "01/05/2026" or "9:7:3" does not.
    static const QRegularExpression line(
        QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4} \\d{1,2}:\\d\\d:\\d\\d: (.*) : (.*) : (.*)$"));
    const QStringList lines = log.split(QStringLiteral("\r\n"));
    // Splitting a text that ends with a line end gives an empty last part, so a log with one line
    // has two parts. The loop below leaves that last part out.
    ASSERT_GE(lines.size(), 2) << log.toStdString();
    EXPECT_EQ(lines.last(), QString()) << "the log ends with a line end";
    for (const QString& l : lines.mid(0, lines.size() - 1))
        EXPECT_TRUE(line.match(l).hasMatch()) << l.toStdString();
    // The numbers do not rise from the start: step 4 is the first line written, ahead of step 3.
    // The loop therefore looks for the others anywhere in the log.
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(": main : load : 4"))) << log.toStdString();
    for (const char* step : {"3", "5", "6", "7", "8", "9"})
        EXPECT_TRUE(log.contains(QStringLiteral(": main : load : %1\r\n").arg(QLatin1String(step))))
            << step << log.toStdString();
}

// The trace depends on an exact comparison with "debug": another case, a blank on either side or a
// second argument turns it off. Deleting the old log does not depend on the argument, so each pass
// writes a fresh old log first.
TEST(StartUpProcess, AnyOtherCommandLineWritesNoLogAndStillDeletesTheOldOne) {
    const Driven staged;
    for (const QStringList& arguments : {QStringList{" debug"}, QStringList{"Debug"}, QStringList{"DEBUG"},
                                         QStringList{"debug "}, QStringList{"debug", "x"}, QStringList{}}) {
        writeOldLog(staged.folder());
        const auto run = drive(staged, arguments, "end", kScriptedEnglish);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(QDir(staged.folder()).filePath("log.txt")))
            << arguments.join('|').toStdString();
        EXPECT_FALSE(run.err.contains("MSGBOX")) << run.err.toStdString();
    }
}

// A helper process holds the instance lock in place of a running program. Three starts are
// compared: an empty one beside it, a debug one beside it, and an empty one after it was killed.
TEST(StartUpProcess, AnEmptyStartWhileAnotherRunsSaysSoAndEndsUntilThatOneIsKilled) {
    const Driven staged;
    QProcess first;
    first.start(testsupport::helperProgram(), {"lock"});
    // Its line "alone" is printed once it has the lock. Starting the program before that line
    // arrives would make the result depend on which process was quicker.
    ASSERT_TRUE(first.waitForReadyRead(testsupport::kChildLimitMs));
    ASSERT_EQ(QString::fromUtf8(first.readLine()).trimmed(), "alone");

    // Uses the plain run without steps: this start is expected to end by itself after its message,
    // so there is no frame to drive.
    const auto empty = staged.run({}, kScriptedEnglish);
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(testsupport::messageBoxes(empty), QStringList{kAlreadyRunning}) << empty.err.toStdString();

    // With a command line the second instance goes on; "debug" gives it its own trace.
    const auto debug = drive(staged, {"debug"}, "state;end", kScriptedEnglish);
    EXPECT_FALSE(debug.err.contains("MSGBOX")) << debug.err.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(staged.folder()).filePath("log.txt")));
    EXPECT_EQ(lines(debug, "STATE").size(), 1) << "a full second instance" << debug.out.toStdString();

    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    // SIGKILL lets the helper run no clean-up code, so a lock that needed an orderly release would
    // still block the next start. Waiting here makes sure the process is gone before that start is
    // made.
    ASSERT_TRUE(first.waitForFinished(testsupport::kChildLimitMs));
    const auto after = staged.run({}, kScriptedEnglish);
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_FALSE(after.err.contains("MSGBOX")) << after.err.toStdString();
}

// Each form gets a staged folder of its own, so the stored start page checked at the end cannot
// come from the previous pass.
TEST(StartUpProcess, DebugInAnyFormRunsTheFrameWithTheDefaultUsersStartPage) {
    for (const char* argument : {"debug", " debug", "DEBUG"}) {
        const Driven staged;
        const auto run = drive(staged, {QString::fromUtf8(argument)}, "windows;state;end", kScriptedEnglish);
        ASSERT_TRUE(run.finished) << argument;
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(lines(run, "WINDOWS"), QStringList{"WINDOWS|frmmain:Výběr lekce - Tarvenix"}) << argument;
        // A STATE line holds form, caption, width, height, "normal" or "max", page number and how
        // the page lies in the frame, as in "STATE|frmVyberSkupiny|Výběr lekce -
        // Tarvenix|2400|700|normal|0|fills". The size is not compared here, so the start and the
        // end of the line are checked separately.
        ASSERT_EQ(lines(run, "STATE").size(), 1) << run.out.toStdString();
        EXPECT_TRUE(lines(run, "STATE")[0].startsWith("STATE|frmVyberSkupiny|Výběr lekce - Tarvenix|"));
        EXPECT_TRUE(lines(run, "STATE")[0].endsWith("|0|fills")) << lines(run, "STATE")[0].toStdString();
        EXPECT_EQ(storedSetting(staged, C_User::kVychoziUzivatel, 10), "0") << "the page of the default user";
    }
}

// Answers are used up in order: "ne" refuses the first close and leaves the program running for
// the second, which "ano" lets through. Both attempts must therefore appear in one log.
TEST(StartUpProcess, ClosingTheFrameAsksAndYesSavesTheStateAndEnds) {
    const Driven staged;
    const auto run = drive(staged, {"debug"}, "close;close", {"TARVENIX_MSGBOX_ANSWERS=ne,ano"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(testsupport::messageBoxes(run).size(), 2);
    const QString log = QString::fromLatin1(fileBytes(QDir(staged.folder()).filePath("log.txt")));
    for (const char* line : {": frmMain : QueryUnload : bef\r\n", ": frmMain : QueryUnload : cancel2\r\n",
                             ": frmMain : END : \r\n"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line << log.toStdString();
    // One "bef" line for each attempt. A count of 1 would mean that the second close never reached
    // the question, or that the first one already ended the program.
    EXPECT_EQ(log.count(": frmMain : QueryUnload : bef"), 2);
    EXPECT_EQ(storedSetting(staged, C_User::kVychoziUzivatel, 39), "True") << "Yes on the maximised frame";

    // Has to live until the setting has been read below: without it this process would look in the
    // test mode's folders, where the started program stores nothing.
    const ProgramsSettingsStore store;
    registry path;
    path.Appname("TX");
    path.Section("set");
    path.Key("path");
    path.RegGet();
    // The canonical path is compared, so symbolic links on the way to the staged folder make no
    // difference.
    EXPECT_EQ(path.Setting(), QFileInfo(staged.program()).canonicalFilePath())
        << "start-up stored the program's path";
}

// With a word the program needs no user and no page. The empty start page setting shows that the
// frame's page code did not run, which the window list alone would not prove.
TEST(StartUpProcess, AWordShowsOnlyTheDictionaryWindow) {
    const Driven staged;
    const auto run = drive(staged, {"apple"}, "windows;end", kScriptedEnglish);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(lines(run, "WINDOWS"), QStringList{"WINDOWS|frmSlovnik:Slovník - Tarvenix"});
    EXPECT_EQ(storedSetting(staged, C_User::kVychoziUzivatel, 10), "") << "no page opened";
}

// Two starts with the same empty line differ in the scripted login alone. Without a user the
// program ends with code 0 before the first step, so even "windows" reports nothing; with user 2
// it reaches page 0 and stores it for that user.
TEST(StartUpProcess, AnEmptyLineLogsInThroughTheLoginAndEndsSilentlyWithoutAUser) {
    const Driven staged;
    const auto nobody =
        drive(staged, {}, "windows;end", kScriptedEnglish + QStringList{"TARVENIX_DRIVE_LOGIN=none"});
    EXPECT_EQ(nobody.exitCode, 0);
    EXPECT_TRUE(lines(nobody, "WINDOWS").isEmpty()) << "ended before the steps";
    EXPECT_TRUE(testsupport::messageBoxes(nobody).isEmpty()) << nobody.err.toStdString();

    const auto jana =
        drive(staged, {}, "state;end", kScriptedEnglish + QStringList{"TARVENIX_DRIVE_LOGIN=2"});
    ASSERT_EQ(lines(jana, "STATE").size(), 1) << jana.err.toStdString();
    EXPECT_TRUE(lines(jana, "STATE")[0].startsWith("STATE|frmVyberSkupiny|"));
    EXPECT_EQ(storedSetting(staged, 2, 10), "0");
}

// Setting 27 turns the automatic login on and setting 20 holds a password. The scripted login
// window answers "none" throughout, so a frame can appear only when the program logged the user in
// by itself.
TEST(StartUpProcess, TheOnlyUserWithAutomaticLoginIsLoggedInWithoutTheLoginWindow) {
    const Driven staged;
    {
        platform::db::Connection db;
        db.open(staged.filePath("data.dat"), core::kConnectString);
        // Taking away the other user's rows in user_set makes the premise of an only user; the
        // other tables stay as the fixture filled them.
        db.execute("delete from user_set where user=?", {2});
    }
    storeSetting(staged, 1, 27, "True");
    // The scripted login window would log nobody in: a frame shows that no window was needed.
    const auto petr =
        drive(staged, {}, "state;end", kScriptedEnglish + QStringList{"TARVENIX_DRIVE_LOGIN=none"});
    ASSERT_EQ(lines(petr, "STATE").size(), 1) << petr.err.toStdString();
    EXPECT_EQ(storedSetting(staged, 1, 10), "0") << "Petr's start page";
    EXPECT_TRUE(testsupport::messageBoxes(petr).isEmpty()) << petr.err.toStdString();

    // With a password the prompt comes first: "007" passes, "7" says so and the login window follows.
    storeSetting(staged, 1, 20, "007");
    // The answer "ok" is there for the message about a wrong password; the start with the right
    // one must not use it.
    const QStringList prompt{"TARVENIX_MSGBOX_ANSWERS=ok", "TARVENIX_DRIVE_LOGIN=none"};
    const auto right = drive(staged, {}, "state;end", prompt + QStringList{"TARVENIX_DRIVE_PASSWORD=007"});
    EXPECT_EQ(lines(right, "STATE").size(), 1) << right.err.toStdString();
    EXPECT_TRUE(testsupport::messageBoxes(right).isEmpty()) << right.err.toStdString();
    // "7" and "007" are equal as numbers, so this start would get in if the password were compared
    // by value. The refusal shows that the leading zeros count.
    const auto wrong = drive(staged, {}, "windows;end", prompt + QStringList{"TARVENIX_DRIVE_PASSWORD=7"});
    EXPECT_TRUE(lines(wrong, "WINDOWS").isEmpty()) << "nobody logged in";
    EXPECT_EQ(testsupport::messageBoxes(wrong), QStringList{"MSGBOX|warning|ok|Tarvenix|Nesprávné heslo"});
}

// The running instance holds its database locked the whole time: a second start opens nothing, so the
// lock cannot stop it. Each start adds its line to the queue.
TEST(StartUpProcess, ASecondStartWithAWordOrALessonFileHandsItOverWithoutTheDatabaseAndEnds) {
    // The helper holds the instance lock and this process holds the database. A second start that
    // touched the database before handing over would fail or show a message, and both would be
    // seen in the checks below.
    const Driven staged;
    // The queue is compared as a whole from here on, so it has to begin empty.
    clearHandOff();
    QProcess first;
    first.start(testsupport::helperProgram(), {"lock"});
    ASSERT_TRUE(first.waitForReadyRead(testsupport::kChildLimitMs));
    ASSERT_EQ(QString::fromUtf8(first.readLine()).trimmed(), "alone");
    platform::db::Connection locked;
    locked.open(staged.filePath("data.dat"), core::kConnectString);
    locked.execute("BEGIN EXCLUSIVE");

    const auto word = drive(staged, {"apple"}, "windows;end", kScriptedEnglish);
    EXPECT_EQ(word.exitCode, 0);
    EXPECT_TRUE(lines(word, "WINDOWS").isEmpty()) << word.out.toStdString();
    EXPECT_TRUE(testsupport::messageBoxes(word).isEmpty()) << word.err.toStdString();
    // Grows with each start and is compared in full each time. This shows that a new entry goes
    // behind the earlier ones and replaces none of them.
    QStringList expected{"apple"};
    EXPECT_EQ(handOff(), expected.join(u'|'));

    // The two names cover an upper-case extension and a quoted name with a blank. The test creates
    // neither file, so the hand-over cannot depend on reading it.
    for (const char* file : {"Lekce.LTX", "\"jina lekce.ltx\""}) {
        const auto lesson = drive(staged, {QString::fromUtf8(file)}, "windows;end", kScriptedEnglish);
        EXPECT_EQ(lesson.exitCode, 0);
        EXPECT_TRUE(lines(lesson, "WINDOWS").isEmpty());
        EXPECT_TRUE(testsupport::messageBoxes(lesson).isEmpty()) << lesson.err.toStdString();
        // The quotes go and the current folder is put in front: started in /tmp/work, "jina
        // lekce.ltx" is queued as /tmp/work/jina lekce.ltx. The running instance may have another
        // current folder, so a relative name would mean another file there.
        expected << QDir::current().absoluteFilePath(QString::fromUtf8(file).remove(u'"'));
        EXPECT_EQ(handOff(), expected.join(u'|')) << "stored absolute";
    }
    // Released before the debug start, which goes on as a full second instance and opens the
    // database itself.
    locked.execute("ROLLBACK");

    const auto debug = drive(staged, {"DEBUG"}, "end", kScriptedEnglish);
    EXPECT_EQ(handOff(), expected.join(u'|')) << "debug is never handed over";
    clearHandOff();
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished(testsupport::kChildLimitMs));
}

// A second start that cannot store its hand-off says why, in Czech, and ends; the settings file keeps the
// queue and the path it had, for the running instance to go on with. A file size limit that the second
// starts inherit stands for a disk with a few bytes left under the configuration folder; a settings file of
// mode 000 (for root too: the second starts get no root powers) for one that cannot be read. Two arguments
// of 100,000 control characters, each written as six, would make the file larger than the store reads; the
// message shows the start and the end of such a line.
TEST(StartUpProcess, ASecondStartThatCannotHandOverSaysWhyAndTheSettingsFileStaysWhole) {
    // Each fault is combined with a lesson file and with a word, which gives six second starts.
    // After each one the settings file must have the same bytes and the same mode as before the
    // first.
    const Driven staged;
    clearHandOff();
    QByteArray before;
    QString settingsFile;
    {
        const ProgramsSettingsStore store;
        settingsFile = platform::SettingsStore::defaultFilePath();
        // Puts a program path and one waiting lesson into the file, so the checks have something
        // to lose. Both writes go through the store itself, and the bytes are read after them as
        // the reference.
        ASSERT_TRUE(
            platform::SettingsStore().setValue("TX", "set", "path", "/opt/tarvenix/bin/tarvenix.exe"));
        ASSERT_TRUE(handOver(QStringLiteral("/home/eva/Čekající.LTX")));
        before = fileBytes(settingsFile);
    }
    // Taken before any fault changes it; the unreadable case puts this mode back, and the checks
    // compare with it.
    const int mode = testsupport::fileMode(settingsFile);
    QProcess first;
    first.start(testsupport::helperProgram(), {"lock"});
    ASSERT_TRUE(first.waitForReadyRead(testsupport::kChildLimitMs));
    ASSERT_EQ(QString::fromUtf8(first.readLine()).trimmed(), "alone");

    // The limit is eight bytes above the present size. A file of 200 bytes may grow to 208, which
    // is too little for "apple;Ovoce" with its 11 characters, while rewriting the old content
    // would still fit.
    const auto fullDisk = [&](const std::function<void()>& start) {
        const testsupport::FileSizeLimit limit(static_cast<rlim_t>(before.size()) + 8);
        start();
    };
    // The file is closed to reading just for the start itself. The mode is put back afterwards
    // because the checks read the bytes from this process and compare the mode.
    const auto unreadable = [&](const std::function<void()>& start) {
        ::chmod(QFile::encodeName(settingsFile).constData(), 0);
        {
            // Lives in its own block, so the rights of this process are back to normal before the
            // mode is restored. The assertion guards against a start that could read the file
            // anyway and would prove nothing.
            const testsupport::ModesApply modes;
            ASSERT_TRUE(modes.applies());
            start();
        }
        ::chmod(QFile::encodeName(settingsFile).constData(), static_cast<mode_t>(mode));
    };
    // Leaves the surroundings alone: in the third case the arguments themselves cause the failure.
    const auto asItIs = [](const std::function<void()>& start) { start(); };
    // "during" receives the start as a function and runs it with the fault in place, so the loop
    // below treats the three faults alike. "cause" is the part of the message that tells them
    // apart, and "longLine" selects the huge arguments with their shortened text.
    const struct {
        const char* fault;
        std::function<void(const std::function<void()>&)> during;
        QString cause;
        bool longLine;
    } faults[] = {
        {"a full disk", fullDisk, QStringLiteral("soubor by byl větší, než systém dovoluje"), false},
        {"a file that cannot be read", unreadable, QStringLiteral("chybí oprávnění k souboru nebo ke složce"),
         false},
        {"a line larger than the store reads", asItIs,
         QStringLiteral("soubor nastavení by byl větší, než program dokáže přečíst"), true},
    };
    // Two arguments of this length give 200,000 control characters; at six characters each they
    // take 1,200,000 in the file.
    const QString controls(100000, QChar(1));
    // Builds the part of a shortened line that the message shows: 30 characters, "…" and the last
    // 29. For the file these are "/tmp/" with 25 control characters, then 21 with "Nova.LTX"; for
    // the word they are "apple" with 25, then 29 alone.
    const auto shownControls = [](qsizetype count) { return QString(count, QChar(1)); };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.fault);
        const QString cause = QStringLiteral("nastavení programu nelze uložit (%1)").arg(f.cause);
        // The first case ends in .LTX and gets the text about a lesson import; the second has a
        // word and a title around ";", and its message names the word alone. Built anew for each
        // fault, since the cause is part of the expected text.
        const struct {
            QStringList arguments;
            QString box;
        } cases[] = {
            {f.longLine ? QStringList{"/tmp/" + controls, controls + "Nova.LTX"} : QStringList{"Nova.LTX"},
             QStringLiteral(
                 "MSGBOX|error|ok|Tarvenix|Lekci ze souboru %1 se nepodařilo předat k importu: %2. Lekci "
                 "můžete importovat přímo v programu.")
                 .arg(f.longLine ? "/tmp/" + shownControls(25) + u'…' + shownControls(21) + "Nova.LTX"
                                 : app::radekProZpravu(QDir::current().absoluteFilePath("Nova.LTX")),
                      cause)},
            {f.longLine ? QStringList{"apple" + controls, controls + ";Ovoce"} : QStringList{"apple;Ovoce"},
             QStringLiteral(
                 "MSGBOX|error|ok|Tarvenix|Slovíčko „%1“ se nepodařilo předat spuštěnému programu: %2.")
                 .arg(f.longLine ? "apple" + shownControls(25) + u'…' + shownControls(29) : "apple", cause)},
        };
        for (const auto& c : cases) {
            // Filled inside the function passed to "during", so the result outlives the fault and
            // is checked under normal conditions.
            testsupport::ChildResult second;
            f.during(
                [&] { second = drive(staged, c.arguments, "windows;end", {"TARVENIX_MSGBOX_ANSWERS=ok"}); });
            // A failed hand-over still ends with code 0 and opens no window: the message is the
            // only sign that the user gets.
            EXPECT_EQ(second.exitCode, 0);
            EXPECT_TRUE(lines(second, "WINDOWS").isEmpty());
            EXPECT_EQ(testsupport::messageBoxes(second), QStringList{c.box}) << second.err.toStdString();
            EXPECT_EQ(fileBytes(settingsFile), before);
            EXPECT_EQ(testsupport::fileMode(settingsFile), mode);
        }
    }
    // After six failed starts the lesson that was waiting is still alone in the queue, and
    // readable through the store as well as by its bytes.
    EXPECT_EQ(handOff(), QStringLiteral("/home/eva/Čekající.LTX"));
    clearHandOff();
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished(testsupport::kChildLimitMs));
}

// A child started by the "handover" step puts "pear" in the queue, and the running frame picks it
// up. The script waits for the DICT line before "end", because the poll takes the value at some
// later time and not within the step.
TEST(StartUpProcess, TheRunningFramesPollShowsAHandedOverWordAndDeletesIt) {
    const Driven staged;
    const auto run = drive(staged, {"debug"}, "handover:pear;until:DICT;end", kScriptedEnglish);
    EXPECT_EQ(lines(run, "CHILD"), QStringList{"CHILD|0"});
    // "My search" is the title used when the hand-off has no ";title" part.
    EXPECT_EQ(lines(run, "DICT"), QStringList{"DICT|pear|My search"}) << run.err.toStdString();
    EXPECT_EQ(handOff(), "");
    const QString log = QString::fromLatin1(fileBytes(QDir(staged.folder()).filePath("log.txt")));
    // The trace joins its text and the word without a blank, hence "dicpear".
    EXPECT_TRUE(log.contains(": frmmain : timer : load dicpear\r\n")) << log.toStdString();
}

// A lesson file in the current folder for as long as a test needs it.
struct LessonFile {
    // Creates the folder as well, for names such as "sub/Lekce.Ltx". The QFile is closed at the
    // end of the constructor, so the content is on disk before a program is started to read it.
    explicit LessonFile(const QString& path) : path(path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<name>Lekce</name>\r\n<ldesc></ldesc>\r\n");
    }
    // Removes the file and leaves a created folder. A copy of the object would remove the file at
    // its own end, so objects of this type must not be copied around.
    ~LessonFile() { QFile::remove(path); }
    QString path;
};

// One start whose import succeeds and one whose import fails. In both the queue must end empty: a
// failed file is not kept for another try.
TEST(StartUpProcess, ALessonFileOfTheOnlyInstanceIsImportedOnceStartUpIsOver) {
    const Driven staged;
    // The first name has a folder, a mixed-case extension and, in the command line below, quotes;
    // the import must still get the plain absolute path.
    const LessonFile inSub("sub/Lekce.Ltx"), here("Lekce.LTX");
    const QStringList withImport{"TARVENIX_MSGBOX_ANSWERS=ok", "TARVENIX_DRIVE_LOGIN=2"};
    // Waits for the answer to the message box and not just for the import, otherwise the script
    // could end before the box is shown.
    const auto ok = drive(staged, {"\"sub/Lekce.Ltx\""}, "until:ANSWERED;end",
                          withImport + QStringList{"TARVENIX_DRIVE_IMPORT=ok"});
    EXPECT_EQ(lines(ok, "IMPORT"),
              QStringList{"IMPORT|" + QDir::current().absoluteFilePath("sub/Lekce.Ltx")});
    EXPECT_EQ(testsupport::messageBoxes(ok), QStringList{"MSGBOX|information|ok|Tarvenix|Import proběhl"});
    EXPECT_EQ(handOff(), "");

    const auto failed = drive(staged, {"Lekce.LTX"}, "until:IMPORT;end",
                              withImport + QStringList{"TARVENIX_DRIVE_IMPORT=fail"});
    EXPECT_EQ(lines(failed, "IMPORT").size(), 1) << failed.out.toStdString();
    EXPECT_TRUE(testsupport::messageBoxes(failed).isEmpty()) << "nothing added to the importer's message";
    EXPECT_EQ(handOff(), "");
}

// Real second starts in quick succession, three one after another and three at the same time, all while
// the running instance's poll is taking the earlier ones: every file is imported once, the first three in
// the order of their starts, and the queue is empty afterwards.
TEST(StartUpProcess, SecondStartsInQuickSuccessionQueueTheirFilesAndEachIsImportedOnce) {
    const Driven staged;
    clearHandOff();
    const QStringList names{"Fronta1.LTX", "Fronta2.LTX", "Fronta3.LTX",
                            "Fronta4.LTX", "Fronta5.LTX", "Fronta6.LTX"};
    // Pointers keep each file object in one place. Stored by value, a growing vector would copy
    // the objects, and the destructors of the old ones would delete the files before the import.
    std::vector<std::unique_ptr<LessonFile>> files;
    for (const QString& name : names)
        files.push_back(std::make_unique<LessonFile>(name));
    // "handover" handles one child at a time, "handoverall" starts its three together, and
    // "untilhandled" waits for the queue to be worked off. There is one "ok" for each of the six
    // expected messages.
    const auto run = drive(
        staged, {},
        QStringLiteral("handover:%1;handover:%2;handover:%3;handoverall:%4,%5,%6;"
                       "untilhandled;end")
            .arg(names[0], names[1], names[2], names[3], names[4], names[5]),
        {"TARVENIX_MSGBOX_ANSWERS=ok,ok,ok,ok,ok,ok", "TARVENIX_DRIVE_LOGIN=2", "TARVENIX_DRIVE_IMPORT=ok"});
    ASSERT_TRUE(run.finished);
    // Each second start must end with code 0, so a start that lost a race for the settings file
    // would show up here even if the other files arrived.
    EXPECT_EQ(lines(run, "CHILD"), QStringList(6, "CHILD|0"));
    QStringList imported;
    for (const QString& line : lines(run, "IMPORT"))
        imported << QFileInfo(line.section(u'|', 1)).fileName();
    ASSERT_EQ(imported.size(), 6) << run.out.toStdString();
    // Just the first three have a defined order. The others were started at the same time and may
    // be queued in any order, so they are sorted before the comparison.
    EXPECT_EQ(imported.mid(0, 3), names.mid(0, 3));
    QStringList together = imported.mid(3);
    together.sort();
    EXPECT_EQ(together, names.mid(3));
    EXPECT_EQ(testsupport::messageBoxes(run).size(), 6);
    EXPECT_EQ(handOff(), "");
}

// The word "pear" is handed over by a child while the message box of the import is open. The order
// of the report lines proves that the frame does not handle it from inside the box.
TEST(StartUpProcess, AHandOverWhileImportProbehlIsOpenIsHandledOnceAfterIt) {
    const Driven staged;
    const LessonFile lesson("Predani.LTX");
    const auto run = drive(staged, {"Predani.LTX"}, "until:DICT;end",
                           {"TARVENIX_MSGBOX_ANSWERS=ok", "TARVENIX_DRIVE_LOGIN=2",
                            "TARVENIX_DRIVE_IMPORT=ok", "TARVENIX_DRIVE_DURING_IMPORT_BOX=pear"});
    // Reduces the output to the kinds of the four events. CHILD before ANSWERED means that the
    // second start had ended while the box was open; DICT after it means that the word waited
    // until the box was closed.
    QStringList order;
    for (const QString& line : run.out.split(u'\n'))
        if (line.startsWith("IMPORT") || line.startsWith("CHILD") || line.startsWith("ANSWERED") ||
            line.startsWith("DICT"))
            order << line.section(u'|', 0, 0);
    EXPECT_EQ(order, (QStringList{"IMPORT", "CHILD", "ANSWERED", "DICT"})) << run.out.toStdString();
    EXPECT_EQ(lines(run, "DICT"), QStringList{"DICT|pear|My search"});
    EXPECT_EQ(handOff(), "");
}

// Starts the driven program and kills it (kill -9) once it has printed a line of the kind; the line.
QString killAtLine(const StagedProgram& staged, const QStringList& arguments, const char* kind,
                   const QStringList& environment) {
    // Driven directly through QProcess, because the program has to be killed in the middle of a
    // run and not awaited to its end.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Splits at the first "=" and keeps the rest as the value, so a value may contain further "="
    // signs.
    for (const QString& entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    program.setProcessEnvironment(env);
    program.start(staged.program(), arguments);
    QString line;
    // Asks for a buffered line before waiting: several lines can arrive at once, and waiting for
    // new data would then pass over those already received. If the wait fails, the loop ends with
    // the last line read, and the caller's comparison shows how far the program came.
    while (!line.startsWith(QLatin1String(kind) + u'|') &&
           (program.canReadLine() || program.waitForReadyRead(testsupport::kChildLimitMs)))
        if (program.canReadLine())
            line = QString::fromUtf8(program.readLine()).trimmed();
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    program.waitForFinished(testsupport::kChildLimitMs);
    return line;
}

// Counts stored lessons that are not marked as removed. Comparing this number before and after a
// kill shows whether the lesson itself was stored, which the report lines cannot tell.
int janasLessons(const StagedProgram& staged) {
    platform::db::Connection db;
    db.open(staged.filePath("data.dat"), core::kConnectString);
    return db
        .scalar("SELECT COUNT(*) FROM clanky WHERE user = ? AND NOT odstraneno",
                {testsupport::fixture::kJana})
        .toInt();
}

// A lesson file handed over by a start is imported once. Killed while "Import proběhl" is open (the lesson
// stored), the next start only removes the entry; killed before the lesson is stored, the next start imports
// it, once.
TEST(StartUpProcess, AHandedOverLessonFileIsImportedOnceWhereverAKillEndsTheRun) {
    // The same file goes through two kills on one database: first after the lesson was stored,
    // then before. The lesson count goes from n to n + 1, stays there over the restart and the
    // second kill, and ends at n + 2.
    const Driven staged;
    clearHandOff();
    const LessonFile lesson("Jednou.LTX");
    const QStringList jana{"TARVENIX_DRIVE_LOGIN=2", "TARVENIX_MSGBOX_ANSWERS=ok"};
    const int before = janasLessons(staged);

    EXPECT_EQ(
        killAtLine(staged, {"Jednou.LTX"}, "HELD",
                   jana + QStringList{"TARVENIX_DRIVE_IMPORT=ok", "TARVENIX_DRIVE_HOLD_BOX=Import proběhl"}),
        "HELD|Import proběhl");
    EXPECT_EQ(janasLessons(staged), before + 1);
    // Storing the lesson and removing the queue entry are separate steps, and this kill falls
    // between them. The next start must recognise that the entry is already done.
    EXPECT_EQ(handOff(), QDir::current().absoluteFilePath("Jednou.LTX")) << "the entry outlived the kill";
    const auto next = drive(staged, {}, "untilhandled;end", jana + QStringList{"TARVENIX_DRIVE_IMPORT=ok"});
    // Neither an import nor a message is expected, although the scripted importer would succeed:
    // the entry is dropped without opening the file again.
    EXPECT_EQ(lines(next, "IMPORT"), QStringList()) << next.out.toStdString();
    EXPECT_TRUE(testsupport::messageBoxes(next).isEmpty()) << next.err.toStdString();
    EXPECT_EQ(janasLessons(staged), before + 1);
    EXPECT_EQ(handOff(), "");

    // The file is handed over once more by a new start, with an importer that never gets to
    // storing. That path was imported before, so this also shows that a new hand-over of the same
    // file is not taken for the finished one.
    EXPECT_EQ(killAtLine(staged, {"Jednou.LTX"}, "IMPORT", jana + QStringList{"TARVENIX_DRIVE_IMPORT=hold"}),
              "IMPORT|" + QDir::current().absoluteFilePath("Jednou.LTX"));
    EXPECT_EQ(janasLessons(staged), before + 1) << "killed before the lesson was stored";
    // Waits for the message first and for the empty queue second, so both the import and the
    // removal of the entry are over when the counts are read.
    const auto again =
        drive(staged, {}, "until:ANSWERED;untilhandled;end", jana + QStringList{"TARVENIX_DRIVE_IMPORT=ok"});
    EXPECT_EQ(lines(again, "IMPORT"),
              QStringList{"IMPORT|" + QDir::current().absoluteFilePath("Jednou.LTX")});
    EXPECT_EQ(testsupport::messageBoxes(again), QStringList{"MSGBOX|information|ok|Tarvenix|Import proběhl"});
    // One more than after the first half: the second hand-over added one lesson, and neither
    // restart added another.
    EXPECT_EQ(janasLessons(staged), before + 2);
    EXPECT_EQ(handOff(), "");
}

// Settings 40 and 41 hold width and height in units of fifteen to a pixel: 2400 × 15 = 36000 and
// 700 × 15 = 10500. Three runs follow each other on one database, each starting from what the one
// before saved.
TEST(StartUpProcess, TheFramesStateAndSizeComeBackAtTheNextStart) {
    const Driven staged;
    const QStringList jana{"TARVENIX_DRIVE_LOGIN=2"};
    // "restore" comes first, because the frame of a new user starts maximised and the test needs a
    // normal size to save.
    const auto wide =
        drive(staged, {}, "restore;resize:2400,700;close", jana + QStringList{"TARVENIX_MSGBOX_ANSWERS=ano"});
    EXPECT_EQ(wide.exitCode, 0);
    EXPECT_EQ(testsupport::messageBoxes(wide),
              QStringList{"MSGBOX|question|yesno|Tarvenix|Opravdu chcete program ukončit?"});
    EXPECT_EQ(storedSetting(staged, 2, 40), "36000");
    EXPECT_EQ(storedSetting(staged, 2, 41), "10500");

    const auto restored =
        drive(staged, {}, "state;maximize;close", jana + QStringList{"TARVENIX_MSGBOX_ANSWERS=ano"});
    ASSERT_EQ(lines(restored, "STATE").size(), 1) << restored.err.toStdString();
    // Fields 3 to 5 are width, height and window state.
    EXPECT_EQ(lines(restored, "STATE")[0].section(u'|', 3, 5), "2400|700|normal");

    const auto maximised =
        drive(staged, {}, "state;close;state;end", jana + QStringList{"TARVENIX_MSGBOX_ANSWERS=ne"});
    // Answering "ne" leaves the frame open, so the second "state" step still reports; one line
    // would mean that the close went through.
    ASSERT_EQ(lines(maximised, "STATE").size(), 2) << "No keeps the program open";
    EXPECT_EQ(lines(maximised, "STATE")[0].section(u'|', 5, 5), "max");
    EXPECT_EQ(storedSetting(staged, 2, 40), "36000") << "a maximised frame keeps the restored size";
}

// A size that no whole pixel holds comes back unchanged when the user did not resize the frame.
TEST(StartUpProcess, AFrameLeftAsItWasRestoredSavesTheStoredSizeExactly) {
    // Width 14000 is 933.33 pixels, so the frame shows 933. Saving from the pixels would store 933
    // × 15 = 13995, and the frame would shrink a little with each start; an untouched frame must
    // keep 14000.
    const Driven staged;
    storeSetting(staged, 2, 39, "0");
    storeSetting(staged, 2, 40, "14000");
    storeSetting(staged, 2, 41, "9000");
    const QStringList jana{"TARVENIX_DRIVE_LOGIN=2", "TARVENIX_MSGBOX_ANSWERS=ano"};
    const auto kept = drive(staged, {}, "state;close", jana);
    ASSERT_EQ(lines(kept, "STATE").size(), 1) << kept.err.toStdString();
    EXPECT_EQ(lines(kept, "STATE")[0].section(u'|', 3, 5), "933|600|normal");
    EXPECT_EQ(storedSetting(staged, 2, 40), "14000");
    EXPECT_EQ(storedSetting(staged, 2, 41), "9000");

    // One pixel more counts as a resize: now 934 × 15 = 14010 is stored. The height was not
    // changed and stays 9000.
    EXPECT_EQ(drive(staged, {}, "resize:934,600;close", jana).exitCode, 0);
    EXPECT_EQ(storedSetting(staged, 2, 40), "14010");
    EXPECT_EQ(storedSetting(staged, 2, 41), "9000");
}

// Entry 6 opens the settings and leaves the current page alone, so page 2 is reported three times:
// after the first choice, after choosing it again, and after the settings.
TEST(StartUpProcess, ChoosingAPageMakesItCurrentAndTheNextStartOpensIt) {
    const Driven staged;
    const QStringList jana{"TARVENIX_DRIVE_LOGIN=2"};
    const auto run = drive(staged, {}, "state;menu:2;state;menu:2;state;menu:6;state;menu:4;state;end", jana);
    EXPECT_EQ(lines(run, "SETTINGS").size(), 1);
    QStringList pages;
    // Leaves out the size and window state in fields 3 to 5, which depend on the screen and not on
    // the chosen page.
    for (const QString& state : lines(run, "STATE"))
        pages << state.section(u'|', 1, 2) + u'|' + state.section(u'|', 6, 7);
    EXPECT_EQ(pages, (QStringList{"frmVyberSkupiny|Výběr lekce - Tarvenix|0|fills",
                                  "frmStatistkaSouhrn|Statistika - Tarvenix|2|fills",
                                  "frmStatistkaSouhrn|Statistika - Tarvenix|2|fills",
                                  "frmStatistkaSouhrn|Statistika - Tarvenix|2|fills",
                                  "frmSlovnicek|Slovníček - Tarvenix|4|fills"}));
    EXPECT_EQ(storedSetting(staged, 2, 10), "4");

    const auto again = drive(staged, {}, "state;end", jana);
    ASSERT_EQ(lines(again, "STATE").size(), 1);
    EXPECT_TRUE(lines(again, "STATE")[0].startsWith("STATE|frmSlovnicek|"));

    // A stored number that belongs to no page falls back to the lesson chooser. The window list
    // shows that the frame itself is visible and nothing else was opened.
    storeSetting(staged, 2, 10, "9");
    const auto outside = drive(staged, {}, "windows;state;end", jana);
    ASSERT_EQ(lines(outside, "STATE").size(), 1);
    EXPECT_TRUE(lines(outside, "STATE")[0].startsWith("STATE|frmVyberSkupiny|")) << "never a hidden frame";
    EXPECT_EQ(lines(outside, "WINDOWS"), QStringList{"WINDOWS|frmmain:Výběr lekce - Tarvenix"});
}

// Choosing the current page a second time must leave it as it is. The next start then reads the
// stored 5 and opens the same page without a menu step.
TEST(StartUpProcess, TheGamesEntryOpensTheGamesPageAndStartUpReturnsToIt) {
    const Driven staged;
    const QStringList jana{"TARVENIX_DRIVE_LOGIN=2"};
    const auto run = drive(staged, {}, "menu:5;state;menu:5;state;end", jana);
    QStringList pages;
    for (const QString& state : lines(run, "STATE"))
        pages << state.section(u'|', 1, 2) + u'|' + state.section(u'|', 6, 7);
    EXPECT_EQ(pages, (QStringList{"frmHry|Hry - Tarvenix|5|fills", "frmHry|Hry - Tarvenix|5|fills"}))
        << run.out.toStdString();
    EXPECT_EQ(storedSetting(staged, 2, 10), "5");

    const auto again = drive(staged, {}, "state;end", jana);
    ASSERT_EQ(lines(again, "STATE").size(), 1) << again.err.toStdString();
    EXPECT_TRUE(lines(again, "STATE")[0].startsWith("STATE|frmHry|Hry - Tarvenix|"))
        << lines(again, "STATE")[0].toStdString();
}

// Goes through entries 1, 2 and 3 in one run and checks the number reported with each page. The
// stored start page is the last one chosen, and the following start proves that it is used.
TEST(StartUpProcess, TheStatisticsPagesOpenFromTheMenuWithTheirCaptions) {
    const Driven staged;
    const QStringList jana{"TARVENIX_DRIVE_LOGIN=2"};
    const auto run = drive(staged, {}, "menu:1;state;menu:2;state;menu:3;state;end", jana);
    QStringList pages;
    for (const QString& state : lines(run, "STATE"))
        pages << state.section(u'|', 1, 2) + u'|' + state.section(u'|', 6, 7);
    EXPECT_EQ(pages, (QStringList{"frmGenerator|Generování lekce - Tarvenix|1|fills",
                                  "frmStatistkaSouhrn|Statistika - Tarvenix|2|fills",
                                  "frmStatistka|Revize - Tarvenix|3|fills"}))
        << run.err.toStdString();
    EXPECT_EQ(storedSetting(staged, 2, 10), "3");

    const auto again = drive(staged, {}, "state;end", jana);
    ASSERT_EQ(lines(again, "STATE").size(), 1);
    EXPECT_TRUE(lines(again, "STATE")[0].startsWith("STATE|frmStatistka|Revize - Tarvenix|"));
}

// ---- The lesson chooser in a whole run.

// The staged program with the delivered data and title pictures.
struct DrivenDelivered : StagedProgram {
    // The database is copied because the runs write settings and answers into it; the pictures are
    // only linked.
    DrivenDelivered() : StagedProgram(QStringLiteral(TARVENIX_TEST_DRIVEN)) {
        addSkins();
        const QDir program(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR));
        QFile::copy(testsupport::deliveredDatabase(program.path()), filePath("data.dat"));
        QFile::link(program.filePath("Titlepage"), filePath("Titlepage"));
    }
};

// Two delivered lessons that share a word whose English text no other delivered word has, and what
// the preview of both must show.
struct SharedWordLessons {
    // "prvni" and "druha" are the titles of the two lessons and "slovo" is the shared word; an
    // empty "slovo" means that no such pair was found. "slovicek" is the number of different words
    // in both lessons together, "lekci" the number of delivered lessons.
    QString prvni, druha, slovo;
    int slovicek = 0, lekci = 0;
};

// Finds the expected values from the delivered data, so the test does not depend on particular
// lessons. The condition a.idc < b.idc rules out a lesson paired with itself and the same pair in
// reverse; the count of 1 makes the word's text unique, so that it can be counted by text in the
// preview.
SharedWordLessons sharedWordLessons(const StagedProgram& staged) {
    platform::db::Connection db;
    db.open(staged.filePath("data.dat"), core::kConnectString);
    auto pair =
        db.query("SELECT a.idc, b.idc, w.slovo FROM slovnik_spojeni a JOIN slovnik_spojeni b "
                 "ON a.idw = b.idw AND a.idc < b.idc JOIN slovnik w ON w.idw = a.idw AND w.user = 0 "
                 "WHERE a.user = 0 AND b.user = 0 AND NOT a.odebrat AND NOT b.odebrat "
                 "AND (SELECT COUNT(*) FROM slovnik o WHERE o.user = 0 AND o.slovo = w.slovo) = 1 LIMIT 1");
    SharedWordLessons l;
    if (pair.eof())
        return l;
    const int a = pair.field(0).toInt(), b = pair.field(1).toInt();
    l.slovo = pair.field(2).toString();
    l.prvni = db.scalar("SELECT titulek FROM clanky WHERE link = ? AND user = 0", {a}).toString();
    l.druha = db.scalar("SELECT titulek FROM clanky WHERE link = ? AND user = 0", {b}).toString();
    // DISTINCT counts a shared word once: lessons of 8 and 7 words with one in common give 14,
    // which is what the preview has to list.
    l.slovicek =
        db.scalar("SELECT COUNT(DISTINCT idw) FROM slovnik_spojeni WHERE idc IN (?, ?) AND NOT odebrat",
                  {a, b})
            .toInt();
    l.lekci = db.scalar("SELECT COUNT(*) FROM clanky WHERE user = 0 AND NOT odstraneno").toInt();
    return l;
}

// On the delivered data a user with answers starts on the revision page of setting 10; the summary and
// the word draw open from the menu, each with its caption, and each stores its number.
TEST(StartUpProcess, AUserWithAnswersGoesFromTheRevisionToTheSummaryAndTheWordDraw) {
    // The answers are written for kVychoziUzivatel while the run logs in as 999, so the test
    // relies on both meaning the same user.
    const DrivenDelivered staged;
    {
        platform::db::Connection db;
        db.open(staged.filePath("data.dat"), core::kConnectString);
        QList<qint64> slova;
        for (auto c = db.query("SELECT idw FROM slovnik WHERE user = 0 ORDER BY idw LIMIT 5"); !c.eof();
             c.moveNext())
            slova << c.field(0).toInt64();
        ASSERT_EQ(slova.size(), 5);
        // Today's day number, taken at run time, so the answers count as recent whenever the test
        // runs.
        const int32_t dnes = Main_hlavni::CisloDne(QDate::currentDate());
        for (const qint64 idw : slova)
            db.insertRow("slovnik_statistika", {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                         {idw, 1, C_User::kVychoziUzivatel, QStringLiteral("x"), dnes,
                          platform::db::Value::boolean(idw % 2 == 0)});
    }
    storeSetting(staged, C_User::kVychoziUzivatel, 10, "3");
    const auto run = drive(staged, {}, "state;menu:2;state;menu:1;state;end", {"TARVENIX_DRIVE_LOGIN=999"});
    QStringList pages;
    for (const QString& state : lines(run, "STATE"))
        pages << state.section(u'|', 1, 2) + u'|' + state.section(u'|', 6, 6);
    EXPECT_EQ(pages,
              (QStringList{"frmStatistka|Revize - Tarvenix|3", "frmStatistkaSouhrn|Statistika - Tarvenix|2",
                           "frmGenerator|Generování lekce - Tarvenix|1"}))
        << run.err.toStdString();
    EXPECT_EQ(storedSetting(staged, C_User::kVychoziUzivatel, 10), "1");
}

// Page 0 lists the delivered lessons; two flagged lessons that share a word go to the preview (setting 1),
// which lists their union with the shared word once; Delete excludes a word. "Spustit" opens the test-type
// chooser (setting 2), and its "Spustit zkoušení" makes the test window the current page; "Zpět" instead
// returns to page 0 with the running test empty.
TEST(LessonChooserProcess, TheRoadOfOneTestRunsThroughThePreviewToTheTestWindowOrBackToPageZero) {
    // Two runs share their first steps and then part: one goes on to the test window, the other
    // returns from the preview. Settings 1 and 2 switch the preview and the type chooser on; with
    // either off the steps below would meet other windows.
    const DrivenDelivered staged;
    const SharedWordLessons l = sharedWordLessons(staged);
    ASSERT_FALSE(l.slovo.isEmpty()) << "the delivered lessons share words";
    // The test starts one of the types offered by the chooser. With too few words it could be
    // refused, and the message check below would fail for a reason that lies in the data.
    ASSERT_GT(l.slovicek, 11) << "enough words for any type";
    storeSetting(staged, C_User::kVychoziUzivatel, 1, "True");
    storeSetting(staged, C_User::kVychoziUzivatel, 2, "True");
    const QStringList login{"TARVENIX_DRIVE_LOGIN=999", "TARVENIX_MSGBOX_ANSWERS="};

    const auto start = drive(staged, {}, "lessons;end", login);
    ASSERT_EQ(lines(start, "LESSONS").size(), 1) << start.err.toStdString();
    EXPECT_EQ(lines(start, "LESSONS")[0].section(u'|', 4, 4).toInt(), l.lekci) << "page 0 lists them all";

    // Ends with ";" so that either continuation can be added directly.
    const QString flags = "flag:" + l.prvni + ";flag:" + l.druha + ";lessons;start;state;list;";
    // "chooser:start" has to stand before "previewstart": it sets the answer that the chooser gets
    // when it opens.
    const auto run = drive(
        staged, {}, flags + "key:Delete;excluded;chooser:start;previewstart;until:CHOOSER;state;running;end",
        login);
    ASSERT_EQ(lines(run, "LESSONS").size(), 1) << run.err.toStdString();
    // A LESSONS line holds the current lesson in field 2, the filter in field 3, the number listed
    // in field 4 and the flagged titles in field 5, separated by ";". Sets are compared, since the
    // order of the titles follows the list and not the order of flagging.
    const QStringList oznacene = lines(run, "LESSONS")[0].section(u'|', 5, 5).split(u';');
    EXPECT_EQ(QSet<QString>(oznacene.begin(), oznacene.end()), (QSet<QString>{l.prvni, l.druha}));
    const QStringList states = lines(run, "STATE");
    ASSERT_EQ(states.size(), 2) << run.out.toStdString();
    EXPECT_EQ(states[0].section(u'|', 1, 2), "frmNahledZkouseni|Náhled zkoušení - Tarvenix");
    ASSERT_EQ(lines(run, "LIST").size(), 1);
    EXPECT_EQ(lines(run, "LIST")[0].section(u'|', 1, 1).toInt(), l.slovicek) << "their union";
    // Two here would mean that the words of the lessons were put one after another without
    // removing the repeated one.
    EXPECT_EQ(lines(run, "LIST")[0].section(u'|', 2).split(u';').count(l.slovo), 1) << "the shared word once";
    ASSERT_EQ(lines(run, "EXCLUDED").size(), 1);
    EXPECT_EQ(lines(run, "EXCLUDED")[0].section(u'|', 1).split(u';', Qt::SkipEmptyParts).size(), 1)
        << "Delete marks the current word";
    ASSERT_EQ(lines(run, "CHOOSER").size(), 1) << run.out.toStdString();
    EXPECT_EQ(lines(run, "CHOOSER")[0].section(u'|', 1, 1), "Vyberte typ zkoušení");
    EXPECT_EQ(states[1].section(u'|', 1, 2), "frmzkouseni|Zkoušení - Tarvenix") << run.out.toStdString();
    // Equals the full union, so the word marked by Delete is still part of this count.
    EXPECT_EQ(lines(run, "RUNNING"), QStringList{"RUNNING|" + QString::number(l.slovicek)});
    EXPECT_TRUE(testsupport::messageBoxes(run).isEmpty()) << "no refusal";
    // The preview and the test window are pages of the frame too, but they do not become the start
    // page: the stored value is still that of the lesson chooser.
    EXPECT_EQ(storedSetting(staged, C_User::kVychoziUzivatel, 10), "0");

    const auto back = drive(staged, {}, flags + "previewback;state;running;lessons;end", login);
    const QStringList backStates = lines(back, "STATE");
    ASSERT_EQ(backStates.size(), 2) << back.out.toStdString();
    EXPECT_EQ(backStates[1].section(u'|', 1, 2), "frmVyberSkupiny|Výběr lekce - Tarvenix");
    // Going back must drop the words collected for the preview, otherwise the next start would
    // begin with them.
    EXPECT_EQ(lines(back, "RUNNING"), QStringList{"RUNNING|0"}) << "the running test is empty";
    EXPECT_EQ(lines(back, "LESSONS").size(), 2);
}

// The step takes a numeric key code; 115 is F4. The key is sent as a release, after "lessons" has
// reported the page.
TEST(LessonChooserProcess, F4OpensTheLessonWordsWindowOfTheCurrentLesson) {
    const DrivenDelivered staged;
    const auto run = drive(staged, {}, "lessons;keyup:115;end", {"TARVENIX_DRIVE_LOGIN=999"});
    ASSERT_EQ(lines(run, "WINDOWS").size(), 1) << run.err.toStdString();
    // The lesson dialog has the same caption: the window's name tells them apart.
    EXPECT_TRUE(lines(run, "WINDOWS")[0].contains("frmSkupina_slovicka:Editace lekce"))
        << lines(run, "WINDOWS")[0].toStdString();
}

// Runs the same script with an importer that succeeds and one that fails. The text filter hides
// the new lesson, so success must clear it and failure must not touch it. Each pass stages a new
// database, since the first one changes the lessons and the stored filter.
TEST(LessonChooserProcess, AHandedOverLessonBecomesCurrentClearingTheTextFilterThatHidesIt) {
    const LessonFile lesson("Predana.LTX");
    for (const char* reader : {"ok", "fail"}) {
        SCOPED_TRACE(reader);
        const Driven staged;
        const auto run =
            drive(staged, {}, "filter:Zvířata;lessons;handover:Predana.LTX;untilhandled;lessons;end",
                  {"TARVENIX_MSGBOX_ANSWERS=ok", "TARVENIX_DRIVE_LOGIN=2",
                   QStringLiteral("TARVENIX_DRIVE_IMPORT=") + reader});
        const QStringList seznam = lines(run, "LESSONS");
        ASSERT_EQ(seznam.size(), 2) << run.err.toStdString();
        // The filter "Zvířata" leaves one lesson, which is also the current one; no lesson is
        // flagged, so the last field is empty.
        EXPECT_EQ(seznam[0], "LESSONS|0|Zvířata|Zvířata|1|");
        EXPECT_EQ(lines(run, "IMPORT").size(), 1);
        if (QLatin1String(reader) == "ok") {
            EXPECT_EQ(testsupport::messageBoxes(run),
                      QStringList{"MSGBOX|information|ok|Tarvenix|Import proběhl"});
            // The lesson is named "Lekce" after the <name> in the file, not after the file name.
            // Two lessons are listed now that the filter is gone.
            EXPECT_EQ(seznam[1], "LESSONS|0|Lekce||2|") << "the new lesson, the filter box empty";
            // Setting 4 stores the filter text. It must be emptied together with the box, or the
            // next start would hide the lesson again.
            EXPECT_EQ(storedSetting(staged, 2, 4), "");
        } else {
            EXPECT_EQ(seznam[1], seznam[0]) << "the page keeps its filter and position";
            EXPECT_EQ(storedSetting(staged, 2, 4), "Zvířata");
        }
        EXPECT_EQ(handOff(), "");
    }
}

} // namespace

namespace {

// The closing number is part of the text that the user sees; 13 is SQLite's result code for a full
// database or disk.
const QString kFullDisk = QStringLiteral(
    "MSGBOX|warning|ok|Tarvenix|Na disku není dost místa. Akce se neprovedla a nic se neuložilo. Uvolněte "
    "místo na disku a zkuste to znovu. (RTE: 13)");

// Three runs on one database: the disk stays full, the disk gets room again, and a normal start.
// The first must change nothing, the second must save, and the third must open what the second
// saved.
TEST(StartUpProcess, AFullDiskRightAfterLoginSaysSoKeepsTheFrameAndTheNextStartWorks) {
    const Driven staged;
    const QString before = storedSetting(staged, 2, 10);
    const QStringList jana{"TARVENIX_DRIVE_LOGIN=2", "TARVENIX_MSGBOX_ANSWERS=ok"};
    const auto full =
        drive(staged, {}, "state;windows;end", jana + QStringList{"TARVENIX_DRIVE_FULL_AFTER_LOGIN=1"});
    EXPECT_EQ(full.exitCode, 0) << full.err.toStdString();
    // The start page's own settings are stored as it loads: each failed save says so.
    const QStringList boxes = testsupport::messageBoxes(full);
    // The number of boxes is not fixed, since it depends on how many settings the page saves. This
    // check is needed because the next one compares with a list of equal length and would pass
    // with no box at all.
    EXPECT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes, QStringList(boxes.size(), kFullDisk)) << full.err.toStdString();
    ASSERT_EQ(lines(full, "STATE").size(), 1) << full.err.toStdString();
    EXPECT_TRUE(lines(full, "STATE")[0].startsWith("STATE|frmVyberSkupiny|")) << "the frame stays up";
    EXPECT_EQ(lines(full, "WINDOWS"), QStringList{"WINDOWS|frmmain:Výběr lekce - Tarvenix"});
    // Compared with the value read before the run: a failed save must leave the old row and not a
    // deleted one.
    EXPECT_EQ(storedSetting(staged, 2, 10), before) << "the old row";

    // Room again in the same run: choosing a page saves at once.
    const auto room =
        drive(staged, {}, "room;menu:4;state;end", jana + QStringList{"TARVENIX_DRIVE_FULL_AFTER_LOGIN=1"});
    // Here no minimum is required. Whether a message appears before the room comes back may vary,
    // but any that appears has to be this one.
    const QStringList roomBoxes = testsupport::messageBoxes(room);
    EXPECT_EQ(roomBoxes, QStringList(roomBoxes.size(), kFullDisk)) << room.err.toStdString();
    EXPECT_EQ(storedSetting(staged, 2, 10), "4");

    const auto next = drive(staged, {}, "state;end", jana);
    EXPECT_TRUE(testsupport::messageBoxes(next).isEmpty()) << next.err.toStdString();
    ASSERT_EQ(lines(next, "STATE").size(), 1);
    EXPECT_TRUE(lines(next, "STATE")[0].startsWith("STATE|frmSlovnicek|"));
    // After the failed writes the file must still be a sound database, which a successful start
    // alone would not show.
    platform::db::Connection db;
    db.open(staged.filePath("data.dat"), core::kConnectString);
    EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");
}

// A first start under a file size limit that it inherits, with the limit's signal at its default as a
// shell leaves it: the copy of the delivered database fails, the program says why and ends as after any
// failed start, never killed by the signal, and leaves no database and no temporary file.
TEST(StartUpProcess, AFirstStartUnderAFileSizeLimitSaysWhyAndLeavesNoDatabase) {
    // Installed, the program copies its delivered database into the user's own data folder.
    const QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath("bin"));
    const QString program = root.filePath("bin/tarvenix");
    ASSERT_TRUE(QFile::copy(TARVENIX_TEST_DRIVEN, program));
    ASSERT_TRUE(QFile::setPermissions(program, QFileInfo(TARVENIX_TEST_DRIVEN).permissions()));
    // The data folder is given relative to the program's folder, as in an installation; cleanPath
    // resolves any ".." in it.
    const QString delivered = QDir::cleanPath(root.filePath("bin/" TARVENIX_DATA_FROM_BINARY "/data.dat"));
    ASSERT_TRUE(root.mkpath(QFileInfo(delivered).path()));
    {
        // Closed at the end of the block, so that the size read next is the final size of the
        // file.
        platform::db::Connection db;
        core::createDatabase(db, delivered);
        testsupport::fillFixture(db);
    }
    // Half the size lets the copy begin and fail on the way: with 80,000 bytes to copy, writing
    // stops at 40,000. A partly written file is then what the program has to clear away.
    const rlim_t limit = static_cast<rlim_t>(QFileInfo(delivered).size() / 2);
    // Handed to runChild for the started program, so this process keeps its own limit. Soft and
    // hard limit are equal, which keeps an ordinary process from raising it again, and the
    // signal's default action would end the process unless the program deals with it.
    const auto limited = [limit] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit bytes{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &bytes);
    };
    const QString data = root.filePath("data");
    const QString folder = data + "/Tarvenix";

    const auto run = testsupport::runChild(
        program, {}, {"XDG_DATA_HOME=" + data, "TARVENIX_DRIVE=end", "TARVENIX_MSGBOX_ANSWERS=ok"},
        testsupport::kChildLimitMs, limited);
    ASSERT_TRUE(run.finished);
    // A process ended by the signal would not give this code or the message below.
    EXPECT_EQ(run.exitCode, 1) << "an end of its own, not the signal's";
    EXPECT_EQ(testsupport::messageBoxes(run),
              QStringList{"MSGBOX|error|ok|Tarvenix|Nelze vytvořit vlastní kopii databáze " + folder +
                          "/data.dat: soubor by byl větší, než systém dovoluje"})
        << run.err.toStdString();
    // Hidden files are listed too, so a temporary file whose name begins with a dot would be
    // found.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Injects two faults into an event handler. A busy database is a condition that the user can
// clear, so the program reports it and still answers "state"; a logic error is reported and ends
// the program with code 1 before that step.
TEST(StartUpProcess, AFaultInAnEventHandlerIsHandledByTheOneTopLevelHandler) {
    const Driven staged;
    const QStringList jana{"TARVENIX_DRIVE_LOGIN=2", "TARVENIX_MSGBOX_ANSWERS=ok"};
    const auto locked = drive(staged, {}, "fault:busy;until:FAULT;state;end", jana);
    EXPECT_EQ(locked.exitCode, 0) << "the program goes on";
    EXPECT_EQ(
        testsupport::messageBoxes(locked),
        QStringList{"MSGBOX|warning|ok|Tarvenix|Databázi právě používá jiný program. Akce se neprovedla a "
                    "nic se neuložilo. Zavřete druhý program a zkuste to znovu. (RTE: 5)"});
    EXPECT_EQ(lines(locked, "STATE").size(), 1);

    const auto logic = drive(staged, {}, "fault:logic;until:FAULT;state;end", jana);
    EXPECT_TRUE(logic.finished);
    EXPECT_EQ(logic.exitCode, 1) << "ended through the end service, not aborted";
    EXPECT_EQ(testsupport::messageBoxes(logic),
              QStringList{"MSGBOX|error|ok|Tarvenix|Nastala neočekávaná chyba programu."});
    EXPECT_TRUE(logic.err.contains("injected fault")) << "a trace line";
    EXPECT_TRUE(lines(logic, "STATE").isEmpty());
}

// The processes that have the file open, by their ids.
QStringList processesWithOpen(const QString& path) {
    // The links under /proc point to the real file, so the path is made canonical first. The file
    // must exist: for a missing one canonicalFilePath gives an empty string.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    QStringList found;
    // Names that are not process ids have no fd folder and contribute nothing. The same holds for
    // processes whose fd folder this user may not read, so the result covers the processes visible
    // to the test.
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            if (fd.symLinkTarget() == wanted) {
                // One entry for each process, however many times it has the file open.
                found << pid;
                break;
            }
    }
    return found;
}

// The first instance is the real program with a frame and an open database, not the lock helper.
// This makes it possible to check at the end which processes have the database open.
TEST(StartUpProcess, AStartWithALineThatCleaningEmptiesIsAnEmptyStartWhileAnInstanceRuns) {
    const Driven staged;
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVENIX_DRIVE_LOGIN", "2");
    env.insert("TARVENIX_MSGBOX_ANSWERS", "");
    // Runs until the test kills it.
    env.insert("TARVENIX_DRIVE", "state;until:NEVER");
    first.setProcessEnvironment(env);
    first.start(staged.program(), {});
    QString out;
    // Output arrives in pieces, so it is collected until the STATE line shows that the frame is up
    // and the lock is held. A wait that fails ends the loop, and the assertion prints what came.
    while (!out.contains("STATE|") && first.waitForReadyRead(testsupport::kChildLimitMs))
        out += QString::fromUtf8(first.readAllStandardOutput());
    ASSERT_TRUE(out.contains("STATE|")) << out.toStdString();

    // Two quotes, a single quote and a blank: none is an empty string as passed, but nothing
    // remains of them once quotes and blanks are removed. They must lead to the message of an
    // empty start and not to a hand-over or a second frame.
    for (const char* line : {"\"\"", "\"", " "}) {
        const auto second = drive(staged, {QString::fromUtf8(line)}, "state;end", kScriptedEnglish);
        EXPECT_EQ(second.exitCode, 0) << line;
        EXPECT_EQ(testsupport::messageBoxes(second), QStringList{kAlreadyRunning})
            << line << second.err.toStdString();
        EXPECT_TRUE(lines(second, "STATE").isEmpty()) << line << ": no second frame";
    }
    // The second starts have ended by now, so the first instance alone may have the file open.
    EXPECT_EQ(processesWithOpen(staged.filePath("data.dat")),
              QStringList{QString::number(first.processId())});
    first.kill();
    first.waitForFinished(testsupport::kChildLimitMs);
}

} // namespace

// The dictionary window in real processes, on the fixture database with "run" and "running" added.
class DictionaryProcess : public ::testing::Test {
protected:
    // Each test begins with an empty queue, since a value left by another test would be picked up
    // by this run and shown in place of its own. The words get the ids kRun and kRun + 1, that is
    // 60 for "run" and 61 for "running".
    void SetUp() override {
        clearHandOff();
        platform::db::Connection db;
        db.open(staged.filePath("data.dat"), core::kConnectString);
        int idw = kRun;
        for (const char* slovo : {"run", "running"})
            db.insertRow(
                "slovnik",
                {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "obsahujeobrazek",
                 "obsahujezvuk", "uroven", "ureven_norm", "druh", "nepravidelne", "forma", "anglictina"},
                {idw++, 0, 0, QString::fromLatin1(slovo), QStringLiteral("běžet"), QStringLiteral("<none>"),
                 QStringLiteral("<none>"), platform::db::Value::boolean(false),
                 platform::db::Value::boolean(false), 1, 1, 1, platform::db::Value::boolean(false), 0, 0});
    }
    // Runs after a failed assertion as well, so no hand-off is left for the tests that follow.
    void TearDown() override { clearHandOff(); }

    // Stores a lesson of user kJana without any words, so a count of "run" in it starts at 0.
    void storeLesson(int64_t link, const QString& title) {
        platform::db::Connection db;
        db.open(staged.filePath("data.dat"), core::kConnectString);
        db.insertRow("clanky", {"link", "link_puvodni", "user", "titulek", "uvod", "keywords", "odstraneno"},
                     {static_cast<long long>(link), static_cast<long long>(link), kJana, title, QString(),
                      QString(), platform::db::Value::boolean(false)});
    }
    // The lessons of that title and how often each holds "run".
    QList<int> runIn(const QString& title) {
        // The length of the result tells how many lessons have the title, and each number tells
        // how often that lesson holds the word: {1} is one lesson with "run" once, {1, 1} would be
        // two lessons, and an empty list none.
        platform::db::Connection db;
        db.open(staged.filePath("data.dat"), core::kConnectString);
        QList<int> counts;
        for (auto r = db.query("SELECT link FROM clanky WHERE user = ? AND titulek = ?", {kJana, title});
             !r.eof(); r.moveNext())
            counts << db.scalar(
                            "SELECT count(*) FROM slovnik_spojeni WHERE idc = ? AND idw = ? AND user = ? AND "
                            "odebrat = 0",
                            {r.field(0).toInt64(), kRun, kJana})
                          .toInt();
        return counts;
    }

    static constexpr int kRun = 60, kJana = 2;
    // googletest builds a new fixture object for each test, so each one works on its own staged
    // folder and database.
    const Driven staged;
};

// A run started with a word has no frame, yet it must still take words from later starts.
// "dictword:go" waits until the window shows the new word, because the hand-off is not taken
// within the step.
TEST_F(DictionaryProcess, AWordRunShowsTheWordsTakesASecondStartsWordAndEndsWithEsc) {
    const auto run =
        drive(staged, {"run"}, "windows;dict;handover:go;dictword:go;dict;dictesc", kScriptedEnglish);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(lines(run, "WINDOWS"), QStringList{"WINDOWS|frmSlovnik:Slovník - Tarvenix"});
    EXPECT_EQ(lines(run, "CHILD"), QStringList{"CHILD|0"});
    // The fields are the word, the title, the texts in the window and the words found. Searching
    // "run" also finds "running"; "go" finds itself alone. With no user logged in, the texts for
    // adding a word are absent.
    EXPECT_EQ(lines(run, "DICTVIEW"),
              (QStringList{"DICTVIEW|run|My search|Vyhledávání,run,anglicky,česky,|run,running",
                           "DICTVIEW|go|My search|Vyhledávání,go,anglicky,česky,|go"}))
        << run.out.toStdString();
    EXPECT_EQ(handOff(), "") << "the value was taken and deleted";
}

// In the step list ";" separates steps, so the one between word and title is written as %3B. The
// run is told to add the word twice in the same window.
TEST_F(DictionaryProcess, AHandedOverWordAndTitleOpenItModallyAndPridatTwiceAddsTheWordOnce) {
    const auto run =
        drive(staged, {}, "handover:run%3BBob's list;dictshown:1;end",
              kScriptedEnglish + QStringList{"TARVENIX_DRIVE_LOGIN=2", "TARVENIX_DRIVE_DICT=add,add"});
    EXPECT_EQ(lines(run, "DICT"), QStringList{"DICT|run|Bob's list"}) << run.err.toStdString();
    EXPECT_EQ(lines(run, "DICTVIEW"),
              QStringList{"DICTVIEW|run|Bob's list|Vyhledávání,run,anglicky,česky,,Vybrané slovíčko,Karta,"
                          "Přidat,|run,running"});
    // Two additions could go wrong in two ways, and this one comparison excludes both: a second
    // lesson would make the list longer, a second entry would make the number 2.
    EXPECT_EQ(runIn("Bob's list"), QList<int>{1}) << "one new lesson holding \"run\" once";
    EXPECT_EQ(handOff(), "");
}

// The first lesson's title contains the wanted one and has the lower number, so a search by part
// of the title that takes the first hit would choose it. The word has to go to the exact title,
// and the other lesson must stay at 0.
TEST_F(DictionaryProcess, PridatPrefersTheLessonOfThatVeryTitle) {
    storeLesson(2050000001, "Animals (Bob's list)");
    storeLesson(2050000002, "Bob's list");
    const auto run =
        drive(staged, {}, "handover:run%3BBob's list;dictshown:1;end",
              kScriptedEnglish + QStringList{"TARVENIX_DRIVE_LOGIN=2", "TARVENIX_DRIVE_DICT=add"});
    ASSERT_EQ(lines(run, "DICT").size(), 1) << run.err.toStdString();
    EXPECT_EQ(runIn("Bob's list"), QList<int>{1});
    EXPECT_EQ(runIn("Animals (Bob's list)"), QList<int>{0});
}
