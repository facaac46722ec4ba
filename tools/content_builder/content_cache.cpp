// Locating the cache and hashing the inputs.
#include "content_builder/content_cache.h"

#include "content_builder/tsv_table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace content {

// Picks the cache folder from the environment, turns a build's inputs into a short key and deletes
// old builds. The functions share no state, so the caller passes in the folder and the build to
// keep. A variable set to an empty string counts as unset.
QString contentCacheFolder() {
    const QString own = qEnvironmentVariable("TARVENIX_CONTENT_CACHE");
    if (!own.isEmpty())
        return own;
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty())
        base = QDir::home().filePath(QStringLiteral(".cache"));
    return QDir(base).filePath(QStringLiteral("tarvenix-content"));
}

QString inputDigest(const QStringList& files, const QStringList& texts) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw ContentError(QStringLiteral("%1: nelze otevřít soubor").arg(path));
        // Only the file name goes in, so moving the sources keeps the digest; the order of the
        // list does change it.
        hash.addData(QFileInfo(path).fileName().toUtf8());
        hash.addData(QByteArray::number(file.size()));
        hash.addData(&file);
    }
    for (const QString& text : texts) {
        hash.addData(text.toUtf8());
        hash.addData(QByteArrayView("\n"));
    }
    return QString::fromLatin1(hash.result().toHex().left(32));
}

void pruneBuilds(const QString& buildsFolder, const QString& kept) {
    constexpr int kBuildsKept = 4;
    const QFileInfoList builds =
        QDir(buildsFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time); // newest first
    int newer = 0;
    for (const QFileInfo& build : builds) {
        if (build.absoluteFilePath() == QFileInfo(kept).absoluteFilePath() || build.fileName().contains(u'.'))
            continue; // the one in use, and builds still being written
        // The kept build is not counted, so up to three others stay: of six others, the three
        // oldest go.
        if (++newer >= kBuildsKept)
            QDir(build.absoluteFilePath()).removeRecursively();
    }
}

} // namespace content
