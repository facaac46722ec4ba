/*
 * Resolves the requested name to a URL and hands it to the desktop's opener, refusing other verbs
 * and blank names first.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace platform {

bool DesktopShell::execute(const ShellRequest& request) {
    if (!request.verb.isEmpty() && request.verb.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0)
        return false;
    const QString file = request.file.trimmed();
    if (file.isEmpty())
        return false;
    const QString folder = QDir(request.folder).exists() ? request.folder : QString();
    // Text that could be a file or a host counts as a file.
    const QUrl url = QUrl::fromUserInput(file, folder, QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace platform
