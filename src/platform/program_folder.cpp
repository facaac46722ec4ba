#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString& overridden() {
    static QString folder;
    return folder;
}

// The delivered data of an installed prefix, as CMake placed it relative to the executable; empty for a
// staged build folder, whose data.dat lies beside the executable. Looked for once: the layout of a run
// does not change.
QString installedDataFolder() {
    static const QString folder = [] {
        const QDir executable(QCoreApplication::applicationDirPath());
        if (executable.exists(QStringLiteral("data.dat")))
            return QString();
        const QString installed =
            QDir::cleanPath(executable.filePath(QStringLiteral(TARVENIX_DATA_FROM_BINARY)));
        return QFileInfo(QDir(installed).filePath(QStringLiteral("data.dat"))).isFile() ? installed
                                                                                        : QString();
    }();
    return folder;
}

} // namespace

QString programFolder() {
    if (!overridden().isEmpty())
        return overridden();
    const QString installed = installedDataFolder();
    return installed.isEmpty() ? QCoreApplication::applicationDirPath() : installed;
}

bool programInstalled() {
    return overridden().isEmpty() && !installedDataFolder().isEmpty();
}

void setProgramFolder(const QString& folder) {
    overridden() = folder;
}

} // namespace platform
