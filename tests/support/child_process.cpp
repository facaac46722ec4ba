/*
 * Runs a program as a child process under a time limit, and prepares a folder in which a copy of
 * the built program can run with its data beside it. The StagedProgram constructor copies the
 * program, the add methods then supply databases, skins or the delivered data, and run starts the
 * copy through runChild. Staging problems are recorded as test failures and do not stop the code
 * by themselves. messageBoxes and outputLines pick lines out of the collected result.
 */
#include "support/child_process.h"

#include "core/database_schema.h"
#include "support/built_delivery.h"
#include "support/fixture_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

namespace testsupport {

// The time limit applies to the start and to the finish separately. A program that does not start
// leaves the result at its defaults.
ChildResult runChild(const QString& program, const QStringList& arguments, const QStringList& environment,
                     int timeoutMs, const std::function<void()>& inChild) {
    QProcess process;
    // The modifier runs in the child between fork and exec, so it may only make calls that are
    // allowed there.
    if (inChild)
        process.setChildProcessModifier(inChild);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Splits at the first equals sign only: "A=b=c" sets A to "b=c". An inherited variable of the
    // same name is replaced.
    for (const QString& entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ChildResult result;
    if (!process.waitForStarted(timeoutMs)) {
        ADD_FAILURE() << "Cannot start " << program.toStdString();
        return result;
    }
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        // Waiting after the kill lets the exit status settle before it is read below; a killed
        // child then reports -1, as a crashed one does.
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

StagedProgram::StagedProgram() : StagedProgram(QStringLiteral(TARVENIX_TEST_PROGRAM)) {}

StagedProgram::StagedProgram(const QString& source) {
    if (!QFile::copy(source, program()))
        ADD_FAILURE() << "Cannot stage " << source.toStdString();
    QFile::setPermissions(program(), QFileInfo(source).permissions());
}

QString StagedProgram::filePath(const QString& name) const {
    return m_dir.filePath(name);
}

QString StagedProgram::program() const {
    return filePath(QStringLiteral("tarvenix"));
}

// Uses the same file name as addDeliveredData, whose copy does not replace an existing file, so a
// staged folder takes one or the other.
void StagedProgram::addDatabase() const {
    platform::db::Connection db;
    core::createDatabase(db, filePath(QStringLiteral("data.dat")));
    fillFixture(db);
}

void StagedProgram::addSkins() const {
    const QString skins =
        QFileInfo(QStringLiteral(TARVENIX_TEST_PROGRAM)).dir().filePath(QStringLiteral("Skiny"));
    // A link, so anything written through it lands in the build's own folder.
    if (!QFile::link(skins, filePath(QStringLiteral("Skiny"))))
        ADD_FAILURE() << "Cannot link " << skins.toStdString();
}

namespace {

// The folder made again at target, with the folders and files under it that the build put there: each file
// a hard link to the source's, or a copy where the two lie on different file systems. Made by root, it
// keeps the modes of the source's entries, so that every OS user reads it as they would read the source.
// relative is the folder's path in the staged folder.
bool stageFolderOfOwn(const QString& source, const QString& target, const QString& relative) {
    if (!QDir().mkdir(target) || !QFile::setPermissions(target, QFileInfo(source).permissions()))
        return false;
    for (const QFileInfo& entry :
         QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString path = target + u'/' + entry.fileName();
        const QString inStaged = relative + u'/' + entry.fileName();
        // The test needs the path from the staged folder, as its pattern is anchored there:
        // "PicBank/user_1.jpg" matches, while "user_1.jpg" alone would not.
        if (leftByARun(inStaged))
            continue;
        // errno is looked at only after link has failed, and only a target on another file system
        // leads to a copy. A hard link shares its content with the source, so writing to it in
        // place changes the build's file as well.
        const bool staged = entry.isDir() ? stageFolderOfOwn(entry.filePath(), path, inStaged)
                                          : ::link(QFile::encodeName(entry.filePath()).constData(),
                                                   QFile::encodeName(path).constData()) == 0 ||
                                                (errno == EXDEV && QFile::copy(entry.filePath(), path));
        if (!staged)
            return false;
    }
    return true;
}

} // namespace

void StagedProgram::addDeliveredData(Folders folders) const {
    const QFileInfo built(QStringLiteral(TARVENIX_TEST_PROGRAM));
    for (const QFileInfo& entry : built.dir().entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // The program is already staged by the constructor, and skipping a data.dat found here
        // keeps that name free for the delivered database copied at the end.
        if (entry.fileName() == built.fileName() || leftByARun(entry.fileName()))
            continue;
        const QString target = filePath(entry.fileName());
        const bool staged = !entry.isDir() ? QFile::copy(entry.absoluteFilePath(), target)
                            : folders == Folders::Linked
                                ? QFile::link(entry.absoluteFilePath(), target)
                                : stageFolderOfOwn(entry.absoluteFilePath(), target, entry.fileName());
        if (!staged)
            ADD_FAILURE() << "Cannot stage " << entry.absoluteFilePath().toStdString();
    }
    // The database as the build delivered it, never one that a run of the built program has changed.
    const QString delivered = deliveredDatabase(built.absolutePath());
    if (!QFile::copy(delivered, filePath(QStringLiteral("data.dat"))))
        ADD_FAILURE() << "Cannot stage " << delivered.toStdString();
}

QStringList messageBoxes(const ChildResult& result) {
    QStringList boxes;
    for (const QString& line : result.err.split(u'\n'))
        if (line.startsWith(QStringLiteral("MSGBOX|")))
            boxes << line;
    return boxes;
}

QStringList outputLines(const ChildResult& result, const QString& kind) {
    QStringList found;
    // Compares the whole first field: kind "ROW" finds "ROW|1" but not "ROWS|1".
    for (const QString& line : result.out.split(u'\n'))
        if (line.section(u'|', 0, 0) == kind)
            found << line;
    return found;
}

ChildResult StagedProgram::run(const QStringList& arguments, const QStringList& environment,
                               int timeoutMs) const {
    return runChild(program(), arguments, environment, timeoutMs);
}

QString helperProgram() {
    return QStringLiteral(TARVENIX_TEST_HELPER);
}

} // namespace testsupport
