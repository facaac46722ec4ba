// Where the picture choice draws: each word's picture centred in its own cell, four to a row, in the order
// the words were added; a picture too tall for its cell halved; the pressed picture moved by 100 twips;
// and the two lines that close the grid on the right and at the bottom.
#include "obrazky_medii.h"
#include "vocabulary/c_slovicko.h"
#include "windows/testing/vyber_obrazku.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr QRgb kObrazek = testsupport::kBarvaObrazku;
constexpr QRgb kBila = qRgb(255, 255, 255);
constexpr double kBunka = 625.0 / 4; // pixels

class PicturePlaces : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(625, 312); // 9375 × 4680 twips: square cells of 2343.75 twips
        grid.show();
    }
    void pridej(int sirka, int vyska) {
        auto& s = slova.emplace_back(std::make_unique<C_slovicko>());
        s->SetObrazekStr(QStringLiteral("w%1x%2.jpg").arg(sirka).arg(vyska));
        s->SetObrazekExistuje(true);
        grid.Add(s.get());
    }
    // The box of the picture colour inside a cell, in pixels of the grid.
    QRect obrazekVBunce(int bunka) {
        const QImage& obraz = grid.surface().image();
        const int x0 = static_cast<int>((bunka % 4) * kBunka), y0 = static_cast<int>((bunka / 4) * kBunka);
        QRect box;
        for (int y = y0 + 2; y < std::min(obraz.height(), y0 + static_cast<int>(kBunka) - 1); ++y)
            for (int x = x0 + 2; x < std::min(obraz.width(), x0 + static_cast<int>(kBunka) - 1); ++x)
                if (obraz.pixel(x, y) == kObrazek)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // The picture of this size centred in the cell, moved by `posun` pixels.
    static QRect uprostred(int bunka, QSize velikost, double posun = 0) {
        const double x = (bunka % 4) * kBunka + kBunka / 2 - velikost.width() / 2.0 + posun;
        const double y = (bunka / 4) * kBunka + kBunka / 2 - velikost.height() / 2.0 + posun;
        return {static_cast<int>(x), static_cast<int>(y), velikost.width(), velikost.height()};
    }
    static void blizko(const QRect& nakresleno, const QRect& ocekavano) {
        EXPECT_NEAR(nakresleno.left(), ocekavano.left(), 1);
        EXPECT_NEAR(nakresleno.top(), ocekavano.top(), 1);
        EXPECT_NEAR(nakresleno.width(), ocekavano.width(), 1);
        EXPECT_NEAR(nakresleno.height(), ocekavano.height(), 1);
    }

    testsupport::ObrazkyMedii media;
    ScopedMedia m_media{media};
    std::vector<std::unique_ptr<C_slovicko>> slova;
    windows::VyberObrazku grid;
};

TEST_F(PicturePlaces, EachPictureIsCentredInItsOwnCellInTheOrderAdded) {
    // Widths 12, 18 ... 54 tell the words apart.
    for (int k = 0; k < 8; ++k)
        pridej(12 + 6 * k, 30);
    grid.Zobraz();
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        blizko(obrazekVBunce(k), uprostred(k, QSize(12 + 6 * k, 30)));
    }
}

TEST_F(PicturePlaces, APictureTallerThanItsCellIsHalvedOnce) {
    // 600 × 3000 twips in a 2343.75-twip cell: drawn 300 × 1500 twips; a wide one in the next cell too.
    pridej(40, 200);
    pridej(200, 40);
    pridej(150, 150); // 2250 twips: fits, kept
    grid.Zobraz();
    blizko(obrazekVBunce(0), uprostred(0, QSize(20, 100)));
    blizko(obrazekVBunce(1), uprostred(1, QSize(100, 20)));
    blizko(obrazekVBunce(2), uprostred(2, QSize(150, 150)));
}

TEST_F(PicturePlaces, ThePressedPictureUnderThePointerMovesBy100Twips) {
    for (int k = 0; k < 8; ++k)
        pridej(30, 30);
    grid.Zobraz();
    const int bunka = 6;
    const QPoint stred(static_cast<int>((bunka % 4 + 0.5) * kBunka),
                       static_cast<int>((bunka / 4 + 0.5) * kBunka));
    QTest::mouseMove(&grid, stred);
    QTest::mousePress(&grid, Qt::LeftButton, {}, stred);
    blizko(obrazekVBunce(bunka), uprostred(bunka, QSize(30, 30), 100.0 / 15));
    blizko(obrazekVBunce(bunka - 1), uprostred(bunka - 1, QSize(30, 30)));
    // Pressed but no longer under the pointer: back in the middle.
    const QPoint jinam(static_cast<int>(0.5 * kBunka), static_cast<int>(0.5 * kBunka));
    QTest::mouseMove(&grid, jinam);
    blizko(obrazekVBunce(bunka), uprostred(bunka, QSize(30, 30)));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, jinam);
}

TEST_F(PicturePlaces, TwoLinesCloseTheGridOnTheRightAndAtTheBottom) {
    // One word: no cell box reaches the right or the bottom edge, only the closing lines do.
    pridej(20, 20);
    grid.Zobraz();
    const QImage& obraz = grid.surface().image();
    const int vpravo = static_cast<int>((9375 - 10) / 15.0), dole = static_cast<int>((4680 - 10) / 15.0);
    for (const int y : {40, 120, 200, 280}) {
        EXPECT_NE(obraz.pixel(vpravo, y), kBila) << y;
        EXPECT_EQ(obraz.pixel(vpravo - 3, y), kBila) << y;
    }
    for (const int x : {200, 400, 600}) {
        EXPECT_NE(obraz.pixel(x, dole), kBila) << x;
        EXPECT_EQ(obraz.pixel(x, dole - 3), kBila) << x;
    }
}

} // namespace
