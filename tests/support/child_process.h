// Running real processes from tests: the program itself, copied into a staged program folder of its own
// (it finds log.txt and its data beside itself), and the test helper. Children inherit the test's
// private home and XDG folders.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace testsupport {

// How long a test waits for an event of a child (its start, a line, its end): only a guard against a hung
// child, generous enough for a loaded machine and within the test's own time limit.
inline constexpr int kChildLimitMs = 120000;

struct ChildResult {
    int exitCode = -1;
    bool finished = false; // false: killed after the time limit
    QString out;
    QString err;
};

// Runs a program to its end, with extra environment variables ("NAME=value"). inChild, when given, runs in
// the child before the program starts, to set what the program inherits (after the fork, so only calls that
// are safe in a signal handler).
ChildResult runChild(const QString& program, const QStringList& arguments,
                     const QStringList& environment = {}, int timeoutMs = kChildLimitMs,
                     const std::function<void()>& inChild = {});

// The "MSGBOX|..." lines that a run with scripted message boxes wrote, in the order of the boxes.
QStringList messageBoxes(const ChildResult& result);

// The lines of standard output of one kind ("KIND|..."), in their order.
QStringList outputLines(const ChildResult& result, const QString& kind);

// The program (or another build of its start-up, such as the test driver) copied into a temporary
// program folder, under the program's name.
class StagedProgram {
public:
    StagedProgram();
    explicit StagedProgram(const QString& source);
    QString folder() const { return m_dir.path(); }
    QString filePath(const QString& name) const;
    QString program() const;
    // Puts a healthy data.dat (the schema and the fixture's rows) into the folder.
    void addDatabase() const;
    // Links the built program's skins (Skiny) into the folder.
    void addSkins() const;
    // How the delivered folders (the skins, pictures and recordings) come into the staged folder.
    enum class Folders {
        // Each a link to the build's folder: read by the OS user who built it.
        Linked,
        // Each a folder of the staged folder, its files the build's files linked again (hard links; copies
        // where the build lies on another file system): read by any OS user, also where the build lies in
        // a folder that only its owner may enter.
        Own,
    };
    // The delivered data beside the built program: a copy of each file (data.dat as the build delivered
    // it) and each folder as the argument says; nothing that a run of the built program wrote there.
    void addDeliveredData(Folders folders = Folders::Linked) const;
    ChildResult run(const QStringList& arguments, const QStringList& environment = {},
                    int timeoutMs = kChildLimitMs) const;

private:
    QTemporaryDir m_dir;
};

// The small helper executable that tests start as a second process.
QString helperProgram();

} // namespace testsupport
