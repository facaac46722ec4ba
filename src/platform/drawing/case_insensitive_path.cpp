/*
 * Resolves a relative name one folder at a time, so each part may differ in letter case from the
 * disk. An exact hit is taken first, which spares listing the folder; otherwise the folder's
 * entries are compared without case.
 */
#include "platform/drawing/case_insensitive_path.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace platform::drawing {

QString findFileCaseInsensitive(const QString& base, const QString& relative) {
    QString name = relative;
    name.replace(u'\\', u'/');
    // The colon test also turns away drive letters such as "C:", which do not begin with a slash.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u':'))
        return {};
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    QString current = base;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == QStringLiteral("..") || part == QStringLiteral("."))
            return {};
        const QString exact = current + u'/' + part;
        const bool last = i + 1 == parts.size();
        if (QFileInfo(exact).exists()) {
            current = exact;
            continue;
        }
        const QDir dir(current);
        const QStringList entries = dir.entryList(last ? QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                       : QDir::Dirs | QDir::NoDotAndDotDot);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
            return entry.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (match == entries.end())
            return {};
        // Takes the spelling found on disk, since the next part is looked up below this path.
        current = dir.filePath(*match);
    }
    // A name that resolves to a folder gives an empty text too.
    return QFileInfo(current).isFile() ? current : QString();
}

} // namespace platform::drawing
