// Reading and writing whole files, with faults that name the file.
#include "content_builder/whole_file.h"

#include "content_builder/tsv_table.h"

#include <QCoreApplication>
#include <QFile>

namespace content {

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: nelze otevřít soubor").arg(path));
    return file.readAll();
}

void writeWhole(const QString& path, const QByteArray& bytes) {
    const QString partial = path + QStringLiteral(".part%1").arg(QCoreApplication::applicationPid());
    QFile file(partial);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    const bool oldGone = !QFile::exists(path) || QFile::remove(path);
    if (!written || !oldGone || !QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw ContentError(QStringLiteral("nelze zapsat %1").arg(path));
    }
}

} // namespace content
