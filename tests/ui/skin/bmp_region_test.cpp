// The corner of a plain bitmap read straight from its rows equals the same corner of the full decode, for
// every row order and depth the reader takes; other files are left to the full decoder.
#include "ui/skin/bmp_region.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A 7 × 5 bitmap (or one of more rows) of distinct colours, written by hand so that row order, depth and
// row padding are known.
QByteArray bitmapa(int bity, bool shoraDolu, uint32_t komprese = 0, int kVyska = 5) {
    constexpr int kSirka = 7;
    const int radek = (kSirka * bity + 31) / 32 * 4;
    QByteArray data(14 + 40 + radek * kVyska, '\0');
    auto zapis32 = [&data](int kde, uint32_t hodnota) { qToLittleEndian(hodnota, data.data() + kde); };
    auto zapis16 = [&data](int kde, uint16_t hodnota) { qToLittleEndian(hodnota, data.data() + kde); };
    data[0] = 'B';
    data[1] = 'M';
    zapis32(2, static_cast<uint32_t>(data.size()));
    zapis32(10, 54);
    zapis32(14, 40);
    zapis32(18, kSirka);
    zapis32(22, static_cast<uint32_t>(shoraDolu ? -kVyska : kVyska));
    zapis16(26, 1);
    zapis16(28, static_cast<uint16_t>(bity));
    zapis32(30, komprese);
    for (int y = 0; y < kVyska; ++y) {
        const int radekVeSouboru = shoraDolu ? y : kVyska - 1 - y;
        for (int x = 0; x < kSirka; ++x) {
            char* p = data.data() + 54 + radekVeSouboru * radek + x * bity / 8;
            p[0] = static_cast<char>(30 * x);      // blue
            p[1] = static_cast<char>(40 * y);      // green
            p[2] = static_cast<char>(200 - x * y); // red
            if (bity == 32)
                p[3] = static_cast<char>(0x5A); // unused in a plain bitmap
        }
    }
    return data;
}

class BmpRegionTest : public ::testing::Test {
protected:
    QString uloz(const QByteArray& data) {
        const QString cesta = m_slozka.filePath(QStringLiteral("obrazek%1.bmp").arg(++m_pocet));
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(data);
        return cesta;
    }

private:
    QTemporaryDir m_slozka;
    int m_pocet = 0;
};

// Tall corners are read in blocks of rows: every row lands in its place across the blocks' seams.
TEST_F(BmpRegionTest, ACornerEqualsTheSameCornerOfTheFullDecode) {
    const struct {
        int bity;
        bool shoraDolu;
        QSize nejvyse;
        QSize ocekavana;
        int vyska = 5;
    } cases[] = {
        {24, false, {4, 3}, {4, 3}},          {24, true, {4, 3}, {4, 3}},
        {32, false, {4, 3}, {4, 3}},          {32, true, {7, 2}, {7, 2}},
        {24, false, {9, 9}, {7, 5}},          {24, false, {7, 5}, {7, 5}},
        {24, false, {7, 150}, {7, 150}, 200}, {24, true, {7, 150}, {7, 150}, 200},
        {32, false, {5, 129}, {5, 129}, 200}, {24, true, {7, 300}, {7, 200}, 200},
    };
    for (const auto& c : cases) {
        const QString cesta = uloz(bitmapa(c.bity, c.shoraDolu, 0, c.vyska));
        const QImage cely = QImage(cesta).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(cely.size(), QSize(7, c.vyska));
        const auto roh = skin::nactiRohBitmapy(cesta, c.nejvyse);
        ASSERT_TRUE(roh.has_value()) << c.bity << " " << c.shoraDolu;
        EXPECT_EQ(roh->celaVelikost, QSize(7, c.vyska));
        EXPECT_EQ(roh->obrazek.size(), c.ocekavana);
        EXPECT_EQ(roh->obrazek, cely.copy(QRect(QPoint(), c.ocekavana)))
            << c.bity << " " << c.shoraDolu << " " << c.vyska;
    }
}

TEST_F(BmpRegionTest, FilesThatAreNoPlainBitmapAreLeftToTheFullDecoder) {
    QByteArray kratky = bitmapa(24, false);
    kratky.chop(10);
    QImage obrazek(4, 4, QImage::Format_RGB32);
    obrazek.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(obrazek.save(&buffer, "PNG"));
    const struct {
        const char* popis;
        QByteArray data;
    } cases[] = {
        {"compressed", bitmapa(24, false, 1)},
        {"bit fields", bitmapa(32, false, 3)},
        {"16 bits", bitmapa(16, false)},
        {"cut short", kratky},
        {"a PNG", png},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(skin::nactiRohBitmapy(uloz(c.data), {4, 4}).has_value()) << c.popis;
    EXPECT_FALSE(skin::nactiRohBitmapy(QStringLiteral("/nonexistent/x.bmp"), {4, 4}).has_value());
}

} // namespace
