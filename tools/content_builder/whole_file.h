// Whole files read and written at once. A file is written under a temporary name and renamed into place,
// so a reader never sees half of it; there is no flush to disk, because everything written is rebuilt from
// its sources if lost.
#pragma once

#include <QByteArray>
#include <QString>

namespace content {

QByteArray readWhole(const QString& path);
void writeWhole(const QString& path, const QByteArray& bytes);

} // namespace content
