#include "platform/folder_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace platform {
namespace {

QStringList parts(const QString& name) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return name.split(separators, Qt::SkipEmptyParts);
}

// The entry of the folder named like `part` without regard to letter case, or nothing.
std::optional<QString> entryLike(const QDir& folder, const QString& part) {
    if (folder.exists(part))
        return part;
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            return entry;
    return std::nullopt;
}

} // namespace

bool isNameInsideFolder(const QString& name) {
    if (name.trimmed().isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') || name.contains(u':'))
        return false;
    bool namesSomething = false;
    for (const QString& part : parts(name)) {
        if (part == QStringLiteral(".."))
            return false;
        namesSomething = namesSomething || part != QStringLiteral(".");
    }
    return namesSomething;
}

std::optional<QString> resolveInFolder(const QString& folder, const QString& name) {
    if (!isNameInsideFolder(name))
        return std::nullopt;
    QString path = folder;
    bool onDisk = true;
    for (const QString& part : parts(name)) {
        if (part == QStringLiteral("."))
            continue;
        std::optional<QString> found;
        if (onDisk)
            found = entryLike(QDir(path), part);
        onDisk = found.has_value();
        path = QDir(path).filePath(found.value_or(part));
    }
    return path;
}

std::optional<QString> findFileInFolder(const QString& folder, const QString& name) {
    const std::optional<QString> path = resolveInFolder(folder, name);
    if (!path || !QFileInfo(*path).isFile())
        return std::nullopt;
    return path;
}

} // namespace platform
