// Reading and writing a whole file in tests, for comparing the bytes a routine wrote and giving it input.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace testsupport {

// The file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file; false when it cannot be written.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The files of a folder, hidden ones included, in order, each as its name and a digest of its bytes: for
// telling that a folder was left as it was.
inline QStringList folderBytes(const QString& folder) {
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        files << name + u' ' +
                     QString::fromLatin1(
                         QCryptographicHash::hash(fileBytes(dir.filePath(name)), QCryptographicHash::Sha1)
                             .toHex());
    return files;
}

} // namespace testsupport
