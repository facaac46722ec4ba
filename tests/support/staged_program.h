// The built program copied into a temporary program folder of its own, run as a real process with
// scripted message boxes; what it showed is read back from its standard error.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

struct ProgramRun {
    int exitCode = -1;
    bool finished = false; // false: crashed or timed out
    QString standardError;
    // The "MSGBOX|..." lines, in the order the boxes were shown.
    QStringList messageBoxes() const;
};

class StagedProgram {
public:
    StagedProgram();
    QString folder() const { return m_dir.path(); }
    QString filePath(const QString& name) const;
    ProgramRun run(const QStringList& arguments = {}, const QString& answers = QStringLiteral("ok")) const;

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
