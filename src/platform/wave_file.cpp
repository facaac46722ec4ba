#include "platform/wave_file.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <limits>

namespace platform {
namespace {

constexpr qint64 kChunkHeader = 8;

quint32 le32(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

std::optional<int> waveDurationMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return waveDurationMs(file);
}

std::optional<int> waveDurationMs(QIODevice& file) {
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 byteRate = 0;
    std::optional<quint64> dataSize;
    while (!dataSize) {
        const QByteArray header = file.read(kChunkHeader);
        if (header.size() != kChunkHeader)
            return std::nullopt;
        const quint32 size = le32(header, 4);
        if (header.startsWith("fmt ")) {
            const QByteArray format = file.read(std::min<quint32>(size, 16));
            if (format.size() < 12)
                return std::nullopt;
            byteRate = le32(format, 8);
            file.seek(file.pos() - format.size());
        } else if (header.startsWith("data")) {
            // A writer that streamed the file may leave the size unset; the file's length bounds it.
            dataSize = std::min<quint64>(size, static_cast<quint64>(file.size() - file.pos()));
            break;
        }
        // Chunks are padded to an even length. One that ends past the end of the file leaves no room for
        // the data.
        const qint64 next = file.pos() + size + (size & 1);
        if (next > file.size() || !file.seek(next))
            return std::nullopt;
    }
    if (byteRate == 0)
        return std::nullopt;
    const quint64 ms = *dataSize * 1000 / byteRate;
    return static_cast<int>(std::min<quint64>(ms, std::numeric_limits<int>::max()));
}

} // namespace platform
