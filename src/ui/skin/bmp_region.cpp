/*
 * Validates the 54 header bytes of a bitmap and the file length first, then seeks to each wanted
 * row and turns it into RGB32 pixels in place. A failed check, seek or short read gives nothing at
 * all, never a partly filled picture.
 */
#include "ui/skin/bmp_region.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace skin {
namespace {

constexpr qint64 kHlavickaSouboru = 14;
constexpr qint64 kHlavickaInfo = 40;
constexpr uint32_t kBezKomprese = 0;

// Copied out with memcpy because header fields such as those at offsets 18 and 22 are not aligned
// for a direct 32-bit read.
template <typename T> T precti(const char* data) {
    T hodnota;
    std::memcpy(&hodnota, data, sizeof(T));
    return qFromLittleEndian(hodnota);
}

} // namespace

std::optional<VyrezBitmapy> nactiRohBitmapy(const QString& cesta, QSize nejvyse) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const QByteArray hlavicka = soubor.read(kHlavickaSouboru + kHlavickaInfo);
    if (hlavicka.size() < kHlavickaSouboru + kHlavickaInfo || !hlavicka.startsWith("BM"))
        return std::nullopt;
    const char* h = hlavicka.constData();
    const auto zacatekDat = static_cast<qint64>(precti<uint32_t>(h + 10));
    const auto velikostInfo = precti<uint32_t>(h + 14);
    const auto sirka = static_cast<int64_t>(precti<int32_t>(h + 18));
    const auto vyskaVeSouboru = static_cast<int64_t>(precti<int32_t>(h + 22));
    const auto roviny = precti<uint16_t>(h + 26);
    const auto bity = precti<uint16_t>(h + 28);
    const auto komprese = precti<uint32_t>(h + 30);
    // A negative height marks rows stored from the top down. The height was widened to 64 bits
    // before, so negating even the lowest 32-bit value cannot overflow.
    const bool shoraDolu = vyskaVeSouboru < 0;
    const int64_t vyska = shoraDolu ? -vyskaVeSouboru : vyskaVeSouboru;
    if (velikostInfo < kHlavickaInfo || roviny != 1 || (bity != 24 && bity != 32) ||
        komprese != kBezKomprese || sirka <= 0 || vyska <= 0 || sirka > 65535 || vyska > 65535)
        return std::nullopt;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and occupy
    // 16. With both sides at most 65535, the row length times the height fits easily in 64 bits.
    const int64_t radek = (sirka * bity + 31) / 32 * 4;
    if (zacatekDat < kHlavickaSouboru + velikostInfo || soubor.size() < zacatekDat + radek * vyska)
        return std::nullopt;

    const int w = static_cast<int>(std::min<int64_t>(sirka, std::max(nejvyse.width(), 0)));
    const int hv = static_cast<int>(std::min<int64_t>(vyska, std::max(nejvyse.height(), 0)));
    VyrezBitmapy vysledek{QImage(w, hv, QImage::Format_RGB32),
                          QSize(static_cast<int>(sirka), static_cast<int>(vyska))};
    // Only the corner's part of each row is read, straight into the end of its line of the picture, and
    // widened there to four bytes a pixel from the front: a pixel written never reaches one not yet read.
    const int bajty = bity / 8;
    const qint64 delkaCteni = static_cast<qint64>(w) * bajty;
    // For w 4 at 24 bits, 12 bytes are read to offset 4; the last pixel is taken from bytes 13 to
    // 15 and written to 12 to 15.
    const qint64 odsazeni = static_cast<qint64>(w) * 4 - delkaCteni;
    for (int y = 0; y < hv; ++y) {
        const int64_t radekVeSouboru = shoraDolu ? y : vyska - 1 - y;
        uchar* cil = vysledek.obrazek.scanLine(y);
        if (!soubor.seek(zacatekDat + radekVeSouboru * radek) ||
            soubor.read(reinterpret_cast<char*>(cil + odsazeni), delkaCteni) != delkaCteni)
            return std::nullopt;
        const uchar* zdroj = cil + odsazeni;
        auto* pixel = reinterpret_cast<QRgb*>(cil);
        for (int x = 0; x < w; ++x, zdroj += bajty)
            pixel[x] = qRgb(zdroj[2], zdroj[1], zdroj[0]);
    }
    return vysledek;
}

} // namespace skin
