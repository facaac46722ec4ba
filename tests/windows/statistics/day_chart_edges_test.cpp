// The day chart's hover panel at each edge of the plot box: right of and above its point, to the left of
// the point near the right edge, 100 twips from the top where it would reach above the box; and the dot
// that follows the hovered point as the chart is drawn again.
#include "day_chart_fixture.h"
#include "platform/numerics.h"

namespace {

using namespace statisticstest;
using platform::twipsToPixels;

constexpr double kSirkaPanelu = 2775, kVyskaPanelu = 1335;
constexpr QRgb kZelena = 0xFF00C000;

class DayChartEdges : public DayChart {
protected:
    double vyska() const { return graf.picv().surface().height(); }
    double krok() const { return sirka() / (static_cast<double>(graf.body().size()) - 0.5); }
    double yBodu(int i) const {
        return vyska() - graf.body()[static_cast<size_t>(i)].celkem * vyska() / graf.maximum();
    }
    // The pointer moved over the plot box onto point i.
    void najedNa(int i) {
        const QRect p = graf.picv().geometry();
        pohyb({p.left() + std::min(p.width() - 1, twipsToPixels(i * krok())), p.top() + 2});
        ASSERT_EQ(graf.najetyBod(), i);
    }
    // Green pixels of the plot box within 5 pixels of point i: the dot fills that square.
    int zelenychUBodu(int i) const {
        const QImage& obraz = graf.picv().surface().image();
        const double naPixel = obraz.width() / sirka();
        const int x = static_cast<int>(i * krok() * naPixel), y = static_cast<int>(yBodu(i) * naPixel);
        int pocet = 0;
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx)
                if (obraz.valid(x + dx, y + dy) && obraz.pixel(x + dx, y + dy) == kZelena)
                    ++pocet;
        return pocet;
    }
};

TEST_F(DayChartEdges, ThePanelKeepsInsideThePlotBoxAtEachEdge) {
    // Running totals 10, 290, 291 and 292 of a maximum of 300: the first point low at the left edge, the
    // others near the top, the last at the right edge.
    graf.Add(kDnes - 3, 10);
    graf.Add(kDnes - 2, 280);
    graf.Add(kDnes - 1, 1);
    graf.Add(kDnes, 1);
    graf.Nakresli();
    ASSERT_EQ(graf.maximum(), 300);
    ASSERT_LE(krok() + 500 + kSirkaPanelu, sirka()) << "the panel fits right of the second point";
    const struct {
        int bod;
        const char* popis;
        bool vlevo;  // opens to the left of the point
        bool nahore; // held 100 twips from the top
    } pripady[] = {
        {1, "near the top", false, true},
        {0, "low at the left edge", false, false},
        {2, "too close to the right edge for the panel", true, true},
        {3, "at the right edge", true, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        najedNa(p.bod);
        ASSERT_TRUE(graf.picOkno().isVisible());
        const double x = p.bod * krok();
        const double vlevo = p.vlevo ? x - 500 - kSirkaPanelu : x + 500;
        const double nahore = p.nahore ? 100 : yBodu(p.bod) - kVyskaPanelu - 500;
        ASSERT_EQ(p.vlevo, x + 500 + kSirkaPanelu > sirka()) << "the case's own arithmetic";
        ASSERT_EQ(p.nahore, yBodu(p.bod) - kVyskaPanelu - 500 < 0) << "the case's own arithmetic";
        const QRect panel = graf.picOkno().geometry();
        EXPECT_NEAR(panel.x(), twipsToPixels(vlevo), 1);
        EXPECT_NEAR(panel.y(), twipsToPixels(nahore), 1);
        EXPECT_EQ(panel.size(), QSize(twipsToPixels(kSirkaPanelu), twipsToPixels(kVyskaPanelu)));
        EXPECT_TRUE(graf.picv().rect().contains(panel)) << panel.x() << "," << panel.y();
        EXPECT_EQ(graf.lblCelkem().text(), QString::number(graf.body()[static_cast<size_t>(p.bod)].celkem));
        EXPECT_EQ(graf.lblNov().text(), QString::number(graf.body()[static_cast<size_t>(p.bod)].Slovicek));
    }
}

TEST_F(DayChartEdges, TheDotMovesToEachHoveredPointAsTheChartIsDrawnAgain) {
    graf.Add(kDnes - 2, 40);
    graf.Add(kDnes - 1, 30);
    graf.Add(kDnes, 20);
    graf.Nakresli();
    // The first drawing puts the dot on the first point.
    const int bezTecky = 20; // a line through a point colours far fewer pixels of the square than the dot
    EXPECT_GT(zelenychUBodu(0), bezTecky);
    EXPECT_LT(zelenychUBodu(1), bezTecky);
    for (const int bod : {2, 1, 0}) {
        SCOPED_TRACE(bod);
        najedNa(bod);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(zelenychUBodu(i) > bezTecky, i == bod) << i << ": " << zelenychUBodu(i);
    }
}

} // namespace
