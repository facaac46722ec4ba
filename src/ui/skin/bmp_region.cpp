#include "ui/skin/bmp_region.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace skin {
namespace {

constexpr qint64 kHlavickaSouboru = 14;
constexpr qint64 kHlavickaInfo = 40;
constexpr uint32_t kBezKomprese = 0;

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
    const bool shoraDolu = vyskaVeSouboru < 0;
    const int64_t vyska = shoraDolu ? -vyskaVeSouboru : vyskaVeSouboru;
    if (velikostInfo < kHlavickaInfo || roviny != 1 || (bity != 24 && bity != 32) ||
        komprese != kBezKomprese || sirka <= 0 || vyska <= 0 || sirka > 65535 || vyska > 65535)
        return std::nullopt;
    const int64_t radek = (sirka * bity + 31) / 32 * 4;
    if (zacatekDat < kHlavickaSouboru + velikostInfo || soubor.size() < zacatekDat + radek * vyska)
        return std::nullopt;

    const int w = static_cast<int>(std::min<int64_t>(sirka, std::max(nejvyse.width(), 0)));
    const int hv = static_cast<int>(std::min<int64_t>(vyska, std::max(nejvyse.height(), 0)));
    VyrezBitmapy vysledek{QImage(w, hv, QImage::Format_RGB32),
                          QSize(static_cast<int>(sirka), static_cast<int>(vyska))};
    // The rows wanted lie together in the file: they are read a block of rows at a time, so the corner
    // costs a few reads and never more memory than one block beside the picture.
    constexpr int64_t kRadkuBloku = 64;
    const int bajty = bity / 8;
    const int64_t prvni = shoraDolu ? 0 : vyska - hv;
    std::vector<uchar> blok(static_cast<size_t>(std::min<int64_t>(kRadkuBloku, hv) * radek));
    if (!soubor.seek(zacatekDat + prvni * radek))
        return std::nullopt;
    for (int64_t zacatek = prvni; zacatek < prvni + hv; zacatek += kRadkuBloku) {
        const int64_t radku = std::min(kRadkuBloku, prvni + hv - zacatek);
        if (soubor.read(reinterpret_cast<char*>(blok.data()), radku * radek) != radku * radek)
            return std::nullopt;
        for (int64_t r = 0; r < radku; ++r) {
            const int64_t radekVeSouboru = zacatek + r;
            const auto y = static_cast<int>(shoraDolu ? radekVeSouboru : vyska - 1 - radekVeSouboru);
            const uchar* zdroj = blok.data() + r * radek;
            auto* cil = reinterpret_cast<QRgb*>(vysledek.obrazek.scanLine(y));
            for (int x = 0; x < w; ++x, zdroj += bajty)
                cil[x] = qRgb(zdroj[2], zdroj[1], zdroj[0]);
        }
    }
    return vysledek;
}

} // namespace skin
