/*
 * Copies the built program into the object's temporary folder and starts that copy as a separate
 * process for each run. The folder lasts as long as the StagedProgram, so files left by one run
 * are there for the next.
 */
#include "support/staged_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <stdexcept>

namespace testsupport {

QStringList ProgramRun::messageBoxes() const {
    QStringList boxes;
    for (const QString& line : standardError.split(u'\n'))
        if (line.startsWith(QStringLiteral("MSGBOX|")))
            boxes << line;
    return boxes;
}

StagedProgram::StagedProgram() {
    const QString program = QStringLiteral(TARVENIX_TEST_PROGRAM);
    // Throwing here means no run can start without the program in place.
    if (!QFile::copy(program, filePath(QFileInfo(program).fileName())))
        throw std::runtime_error("cannot stage the program");
}

QString StagedProgram::filePath(const QString& name) const {
    return QDir(m_dir.path()).filePath(name);
}

ProgramRun StagedProgram::run(const QStringList& arguments, const QString& answers) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TARVENIX_MSGBOX_ANSWERS"), answers);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_dir.path());
    process.start(filePath(QFileInfo(QStringLiteral(TARVENIX_TEST_PROGRAM)).fileName()), arguments);
    ProgramRun result;
    // After 30 s the process is killed and reaped; finished stays false and exitCode -1, but the
    // standard error written until then is still returned.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    } else {
        result.finished = process.exitStatus() == QProcess::NormalExit;
        result.exitCode = process.exitCode();
    }
    result.standardError = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace testsupport
