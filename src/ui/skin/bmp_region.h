// Reads the top left corner of a plain Windows bitmap straight from its rows, so a large picture of which
// only a screen's worth is ever shown never holds all its pixels in memory, not even for a moment.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace skin {

struct VyrezBitmapy {
    QImage obrazek;     // RGB32, the corner no larger than asked for
    QSize celaVelikost; // the size of the whole picture in the file
};

// The corner of at most `nejvyse` pixels of an uncompressed 24- or 32-bit bitmap, stored bottom-up or
// top-down. Nothing for any other file (another format, compression, a palette, a short file): such a file
// is left to the full decoder.
std::optional<VyrezBitmapy> nactiRohBitmapy(const QString& cesta, QSize nejvyse);

} // namespace skin
