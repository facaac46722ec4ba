// Writes GIF files, which Qt reads but cannot write.
#pragma once

#include <QImage>
#include <QString>

namespace skinart {

// Writes the picture as a GIF with a palette of at most 256 colours; false when the file cannot be written.
bool zapisGif(const QImage& obrazek, const QString& cesta);

} // namespace skinart
