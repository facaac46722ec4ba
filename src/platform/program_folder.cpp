#include "platform/program_folder.h"

#include <QCoreApplication>

namespace platform {
namespace {
QString& overridden() {
    static QString folder;
    return folder;
}
} // namespace

QString programFolder() {
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { overridden() = folder; }

} // namespace platform
