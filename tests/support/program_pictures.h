// The pictures every program folder has and pages show when a file of their own is missing: the
// placeholder "Skiny/err.gif" and the title picture "Titlepage/none.jpg", copied from the built program.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

inline void pridejObrazkyProgramu(const QString& builtProgram, const QString& folder) {
    for (const QString& soubor : {QStringLiteral("Skiny/err.gif"), QStringLiteral("Titlepage/none.jpg")}) {
        QDir(folder).mkpath(QFileInfo(soubor).path());
        QFile::copy(QDir(builtProgram).filePath(soubor), QDir(folder).filePath(soubor));
    }
}

} // namespace testsupport
