#include "fuzz/wave_header_check.h"

#include "platform/wave_file.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <optional>

namespace fuzzcheck {

namespace {

constexpr qsizetype kHlavickaBloku = 8;
// The byte rate stands after the format's tag, its channels and its sample rate.
constexpr qsizetype kBajtovaRychlost = kHlavickaBloku + 8;

// The longest time in milliseconds that the bytes can play: the bytes behind some "data" chunk's header,
// at the byte rate of some "fmt " chunk before it. Only the nearest "data" behind a format matters, as it
// has the most bytes behind it.
quint64 nejdelsiHra(const QByteArray& bajty) {
    quint64 nejdele = 0;
    qsizetype data = -1;
    for (qsizetype format = bajty.indexOf("fmt "); format >= 0; format = bajty.indexOf("fmt ", format + 1)) {
        if (format + kBajtovaRychlost + 4 > bajty.size())
            break;
        // Sought again only once the formats have passed it: a search per format would take the square of
        // the length for bytes of many formats.
        if (data < format + kHlavickaBloku)
            data = bajty.indexOf("data", format + kHlavickaBloku);
        if (data < 0)
            break;
        const quint32 rychlost = qFromLittleEndian<quint32>(bajty.constData() + format + kBajtovaRychlost);
        if (rychlost == 0)
            continue;
        const qsizetype zbyva = std::max<qsizetype>(bajty.size() - data - kHlavickaBloku, 0);
        nejdele = std::max<quint64>(nejdele, static_cast<quint64>(zbyva) * 1000 / rychlost);
    }
    return nejdele;
}

} // namespace

QString ChybaWAV(const QByteArray& bajty) {
    QBuffer soubor;
    soubor.setData(bajty);
    soubor.open(QIODevice::ReadOnly);
    const std::optional<int> ms = platform::waveDurationMs(soubor);
    if (!ms)
        return QString();
    if (!bajty.startsWith("RIFF") || bajty.mid(8, 4) != "WAVE")
        return QStringLiteral("a playing time of bytes that are no wave: %1 ms").arg(*ms);
    if (*ms < 0)
        return QStringLiteral("a negative playing time: %1 ms").arg(*ms);
    if (const quint64 nejdele = nejdelsiHra(bajty); static_cast<quint64>(*ms) > nejdele)
        return QStringLiteral("%1 ms where the bytes play %2 ms at most").arg(*ms).arg(nejdele);
    return QString();
}

} // namespace fuzzcheck
