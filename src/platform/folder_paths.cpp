/*
 * Resolves a name inside a folder whatever its letter case, one part at a time. isNameInsideFolder
 * first turns away names that are empty or climb out with ".."; resolveInFolder then looks up each
 * part in the folder reached so far, and findFileInFolder keeps the result only if it is a file.
 * FolderIndex asks the disk for an exact name and falls back on a hash of case-folded names.
 */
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

// Equal for two names exactly when QString::compare without regard to case finds them equal: each code
// point folded alone.
QString caseKey(const QString& name) {
    QString key;
    key.reserve(name.size());
    for (const char32_t c : name.toUcs4())
        key += QChar::fromUcs4(QChar::toCaseFolded(c));
    return key;
}

} // namespace

FolderIndex::FolderIndex(QString folder) : m_folder(std::move(folder)) {}

std::optional<QString> FolderIndex::entryLike(const QString& part) const {
    const QDir folder(m_folder);
    if (folder.exists(part))
        return part;
    // The listing is taken once, on the first miss, and kept: an entry added later is found only
    // by its exact name.
    if (!m_byKey) {
        m_byKey.emplace();
        // The first in the listing's order wins, as a walk through the listing would find it.
        for (const QString& entry : folder.entryList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString key = caseKey(entry);
            if (!m_byKey->contains(key))
                m_byKey->insert(key, entry);
        }
    }
    const auto found = m_byKey->constFind(caseKey(part));
    if (found == m_byKey->cend())
        return std::nullopt;
    return *found;
}

bool isNameInsideFolder(const QString& name) {
    // A colon is refused anywhere in the name, not only after a drive letter.
    if (name.trimmed().isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') || name.contains(u':'))
        return false;
    bool namesSomething = false;
    for (const QString& part : parts(name)) {
        if (part == QStringLiteral(".."))
            return false;
        // A "." names nothing by itself, so "./." is refused while "./a" passes.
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
        // Once a part is missing nothing below it can exist, so the remaining parts keep their
        // spelling without a look-up.
        std::optional<QString> found;
        if (onDisk)
            found = FolderIndex(path).entryLike(part);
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
