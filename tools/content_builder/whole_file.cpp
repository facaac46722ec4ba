// Reading and writing whole files, with faults that name the file.
#include "content_builder/whole_file.h"

#include "content_builder/tsv_table.h"
#include "platform/whole_file.h"

#include <QFile>

namespace content {

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: nelze otevřít soubor").arg(path));
    return file.readAll();
}

void writeWhole(const QString& path, const QByteArray& bytes) {
    if (const std::optional<QString> failure = platform::writeWhole(path, bytes, platform::AtALink::TheName))
        throw ContentError(QStringLiteral("nelze zapsat %1: %2").arg(path, *failure));
}

} // namespace content
