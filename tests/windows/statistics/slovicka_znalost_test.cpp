// The answer history line: which lines a history draws, on a surface of 4 × 4 cells of 15 pixels.
#include "windows/statistics/slovicka_znalost.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kStrana = 60; // pixels of the drawing surface

bool zelena(const QImage& obraz, int x, int y) {
    const QRgb p = obraz.pixel(std::clamp(x, 0, obraz.width() - 1), std::clamp(y, 0, obraz.height() - 1));
    return qGreen(p) > 0x60 && qRed(p) < 0x40 && qBlue(p) < 0x40;
}

// Whether the line's pixels pass near (x, y): within one pixel, as a 2-pixel pen draws.
bool blizko(const QImage& obraz, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (zelena(obraz, x + dx, y + dy))
                return true;
    return false;
}

struct Pripad {
    const char* historie;
    // The level at each quarter's edge (0 = top, kStrana = bottom), -1 where nothing is drawn.
    std::vector<int> body;
};

// A name from the history alone, the same in every build ("Right", "Wrong", "Other" per answer).
std::string nazevPripadu(const ::testing::TestParamInfo<Pripad>& info) {
    std::string nazev;
    for (const char* znak = info.param.historie; *znak; ++znak)
        nazev += *znak == '+' ? "Right" : *znak == '-' ? "Wrong" : "Other";
    return nazev.empty() ? "Empty" : nazev;
}

class SlovickaZnalostTest : public ::testing::TestWithParam<Pripad> {};

TEST_P(SlovickaZnalostTest, TheLastFourAnswersStepUpForRightAndDownForAnythingElse) {
    const Pripad& p = GetParam();
    windows::SlovickaZnalost graf;
    // 25 twips around the surface: 2 pixels each side.
    graf.resize(kStrana + 4, kStrana + 4);
    graf.show();
    ASSERT_EQ(graf.plocha()->geometry(), QRect(2, 2, kStrana, kStrana));
    graf.setZnalost(QString::fromUtf8(p.historie));
    EXPECT_EQ(graf.Znalost(), QString::fromUtf8(p.historie));
    const QImage obraz = graf.plocha()->surface().image();
    const int ctvrt = kStrana / 4;
    for (size_t j = 0; j < p.body.size(); ++j) {
        if (p.body[j] >= 0) {
            EXPECT_TRUE(blizko(obraz, static_cast<int>(j) * ctvrt, p.body[j])) << p.historie << " point " << j;
        } else {
            for (int y = 0; y < kStrana; y += 3)
                EXPECT_FALSE(zelena(obraz, static_cast<int>(j) * ctvrt - ctvrt / 2, y)) << p.historie << " " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Historie, SlovickaZnalostTest,
    ::testing::Values(Pripad{"", {-1, -1, -1, -1, -1}}, Pripad{"+", {60, 0, -1, -1, -1}},
                      Pripad{"-", {0, 60, -1, -1, -1}}, Pripad{"+-+-", {60, 0, 60, 0, 60}},
                      // Only "+++-" of the last four: three steps up and one down, a third each.
                      Pripad{"++++-", {60, 40, 20, 0, 20}}, Pripad{"+x", {60, 0, 60, -1, -1}}),
    nazevPripadu);

TEST(SlovickaZnalostPlace, ASmallControlLeavesTheSurfaceWhereItWas) {
    windows::SlovickaZnalost graf;
    graf.resize(100, 60);
    graf.show();
    const QRect pred = graf.plocha()->geometry();
    graf.resize(3, 3); // 45 twips
    EXPECT_EQ(graf.plocha()->geometry(), pred);
}

} // namespace
