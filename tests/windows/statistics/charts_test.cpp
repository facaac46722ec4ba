// The chart controls on their drawn surfaces: the success-rate bars (which items get bars, their heights
// and gradient, the sizes that are not painted) and the two curves of a running test (sorted columns,
// the tops of the filled curve, the error scale and its label, the empty plots).
#include "learning/engine_fixture.h"
#include "platform/numerics.h"
#include "windows/statistics/graf_uspesnost.h"
#include "windows/statistics/slovicka_graf.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using platform::pixelsToTwips;
using platform::twipsToPixels;
using platform::drawing::RasterSurface;
using windows::Graf_uspesnost;

bool jeBila(QRgb p) {
    return (p & 0xFFFFFF) == 0xFFFFFF;
}

// The first pixel from the top of column x that is neither white nor one of the `pozadi` colours.
int vrchKreslby(const QImage& obraz, int x, std::initializer_list<QRgb> pozadi) {
    for (int y = 0; y < obraz.height(); ++y) {
        const QRgb p = obraz.pixel(x, y) & 0xFFFFFF;
        if (!jeBila(p) && std::find(pozadi.begin(), pozadi.end(), p) == pozadi.end())
            return y;
    }
    return obraz.height();
}

bool jeBezKresby(const QImage& obraz) {
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (!jeBila(obraz.pixel(x, y)))
                return false;
    return true;
}

// A bar chart of this size in twips with one item per percentage, dated day after day.
void napln(Graf_uspesnost& g, int sirka, int vyska, std::initializer_list<int16_t> procenta) {
    g.resize(twipsToPixels(sirka), twipsToPixels(vyska));
    g.CLS();
    int den = 1;
    for (const int16_t p : procenta)
        g.AddItem(QStringLiteral("%1.3.2026").arg(den++), QString(), p, 0);
    g.ZobrazPrehled();
}

constexpr QRgb kOsa = 0xE0E0E0;

TEST(SuccessRateBars, OnlyTheNewestItemsThatFitGetBars) {
    const struct {
        int sirka, polozek, prvni;
    } pripady[] = {{6000, 10, 5}, {6000, 4, 0}, {6000, 5, 0}, {12000, 10, 0}, {12000, 30, 20}};
    for (const auto& p : pripady) {
        Graf_uspesnost g;
        g.resize(twipsToPixels(p.sirka), twipsToPixels(3000));
        for (int i = 0; i < p.polozek; ++i)
            g.AddItem(QStringLiteral("1.1.2026"), QString(), 50, 0);
        g.ZobrazPrehled();
        EXPECT_EQ(g.prvniZobrazena(), p.prvni) << p.sirka << " " << p.polozek;
    }
}

TEST(SuccessRateBars, BarsStandAtTheirPitchWithTheHeightOfTheirShare) {
    // 6000 x 3000 twips: the plot runs from 600 to 5400 across and from 300 to 2700 down.
    Graf_uspesnost g;
    napln(g, 6000, 3000, {100, 100, 100, 100, 100, 100, 0, 50, 100, 100});
    ASSERT_EQ(g.prvniZobrazena(), 5);
    const QImage obraz = g.surface().image();
    const int B = twipsToPixels(2700), T = twipsToPixels(300);
    // Bars 5 to 9 in slots 0 to 4: 100, 0, 50, 100, 100.
    const struct {
        int slot;
        double vyska;
    } sloupce[] = {{0, 2400}, {1, 100}, {2, 1200}, {3, 2400}, {4, 2400}};
    for (const auto& s : sloupce) {
        const int x = twipsToPixels(600 + 1000 * s.slot + 250);
        EXPECT_NEAR(vrchKreslby(obraz, x, {kOsa}), twipsToPixels(2700 - s.vyska), 1) << s.slot;
        EXPECT_TRUE(jeBila(obraz.pixel(twipsToPixels(600 + 1000 * s.slot + 750), B - 5))) << "gap " << s.slot;
    }
    // The fifth bar ends 300 twips before the right axis.
    EXPECT_FALSE(jeBila(obraz.pixel(twipsToPixels(5100) - 2, B - 5)));
    EXPECT_TRUE(jeBila(obraz.pixel(twipsToPixels(5100) + 2, B - 5)));
    // A full bar starts green, an empty one is red.
    const QColor vrchPlneho(obraz.pixel(twipsToPixels(850), T + 2));
    EXPECT_GT(vrchPlneho.green(), vrchPlneho.red());
    const QColor prazdny(obraz.pixel(twipsToPixels(1850), B - 2));
    EXPECT_GT(prazdny.red(), prazdny.green());
}

TEST(SuccessRateBars, TooSmallAControlKeepsWhatItShows) {
    // One pixel (15 twips) short of 3000 x 2000 in either direction.
    for (const QSize& velikost : {QSize(2985, 3000), QSize(3000, 1985)}) {
        Graf_uspesnost g;
        napln(g, velikost.width(), velikost.height(), {80, 20});
        EXPECT_TRUE(jeBezKresby(g.surface().image())) << velikost.width() << "x" << velikost.height();
    }
}

TEST(SuccessRateBars, NoItemsSayNothingWasFoundAndThe501stItemIsIgnored) {
    Graf_uspesnost g;
    napln(g, 6000, 3000, {});
    const QImage obraz = g.surface().image();
    EXPECT_FALSE(
        jeBezKresby(obraz.copy(obraz.width() / 4, obraz.height() / 3, obraz.width() / 2, obraz.height() / 3)))
        << "\"nebylo nic nalezeno\" in the middle";
    for (int i = 0; i < Graf_uspesnost::kNejvicePolozek + 1; ++i)
        g.AddItem(QStringLiteral("1.1.2026"), QStringLiteral("popis"), static_cast<int16_t>(i % 100), 0);
    EXPECT_EQ(g.polozky().size(), 500u);
}

TEST(SuccessRateBars, ALabelShowsTheDayAndMonthOfTheDate) {
    const std::pair<const char*, const char*> pripady[] = {
        {"5.3.2026", "5.3."}, {"2026-12-24", "24.12."}, {"31.12.1999", "31.12."}, {"abc", ""}, {"", ""}};
    for (const auto& [datum, popisek] : pripady)
        EXPECT_EQ(Graf_uspesnost::popisekSloupce(QString::fromLatin1(datum)), QString::fromLatin1(popisek))
            << datum;
}

class TestCurves : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        nahoda({0.0});
        zk.Nastaveni().PrirustekLTM = 0;
        zk.Nastaveni().MiraNahody = 0;
    }
    // A word answered right once, which gives it exactly this knowledge.
    C_slovicko* seZnalosti(int64_t id, int16_t znalost) {
        C_slovicko* s = pridej(id, QStringLiteral("w%1").arg(id));
        zk.Nastaveni().PrirustekSMT = znalost;
        EXPECT_TRUE(s->HodnoceniSlovicka(true, zk, s->Anglicky()));
        EXPECT_EQ(s->AktualniZnalost(), znalost);
        return s;
    }
    // A word answered wrong this many times.
    void seChybami(int64_t id, int chyb) {
        C_slovicko* s = pridej(id, QStringLiteral("w%1").arg(id));
        for (int i = 0; i < chyb; ++i)
            EXPECT_TRUE(s->HodnoceniSlovicka(false, zk, QStringLiteral("?")));
    }
};

constexpr QRgb kMrizka = 0xC0C0C0;

TEST_F(TestCurves, KnowledgeColumnsRiseFromTheLowestValueToTheHighest) {
    seZnalosti(801, 80);
    seZnalosti(802, 20);
    seZnalosti(803, 50);
    // A word the test does not use takes no column.
    seZnalosti(804, 10)->SetVyrazenoZeZkouseni(true);
    windows::SlovickaGraf graf;
    graf.setZkouseni(zk);
    EXPECT_EQ(graf.hodnoty(), (std::vector<int32_t>{20, 50, 80}));

    const QImage obraz = graf.picv().surface().image();
    const int W = obraz.width(), H = obraz.height();
    const auto y = [&](int32_t v) { return twipsToPixels(graf.yHodnoty(v)); };
    EXPECT_EQ(y(100), 0);
    EXPECT_EQ(y(0), H);
    // The points (0, y(20)), (W/3, y(20)), (2W/3, y(50)) and (W, y(80)), the line 5 pixels wide.
    const struct {
        int x, vrch;
    } body[] = {{2, y(20)},
                {W / 6, y(20)},
                {W / 2, (y(20) + y(50)) / 2},
                {5 * W / 6, (y(50) + y(80)) / 2},
                {W - 3, y(80)}};
    for (const auto& b : body) {
        EXPECT_NEAR(vrchKreslby(obraz, b.x, {kMrizka}), b.vrch - 2, 2) << b.x;
        // Filled down to the bottom, in the gradient's colour of its height: green high, red low.
        const QColor dole(obraz.pixel(b.x, H - 4));
        EXPECT_GT(dole.red(), dole.green()) << b.x;
    }
    const QColor nahore(obraz.pixel(W - 3, y(80) + 3));
    EXPECT_GT(nahore.green(), nahore.red());
}

TEST_F(TestCurves, OneWordIsAFlatTopOverTheWholeWidthFilledToTheBottom) {
    // Full knowledge lies on the top edge, more than full above it, clipped; half in the middle.
    const struct {
        int16_t znalost;
        double vyska; // of the top, as a share of the plot's height from the top
    } pripady[] = {{100, 0.0}, {150, 0.0}, {50, 0.5}};
    int64_t id = 830;
    for (const auto& p : pripady) {
        zk.clear();
        seZnalosti(++id, p.znalost);
        windows::SlovickaGraf graf;
        graf.setZkouseni(zk);
        const QImage obraz = graf.picv().surface().image();
        const int W = obraz.width(), H = obraz.height();
        for (const int x : {2, W / 2, W - 3}) {
            EXPECT_NEAR(vrchKreslby(obraz, x, {kMrizka}), std::max(0.0, p.vyska * H - 2), 2)
                << p.znalost << " " << x;
            EXPECT_FALSE(jeBila(obraz.pixel(x, H - 4))) << p.znalost << " " << x;
        }
    }
}

TEST_F(TestCurves, ErrorsAreScaledToTheLargestCountAndLabelledWithIt) {
    seChybami(811, 0);
    seChybami(812, 3);
    seChybami(813, 0);
    windows::SlovickaGrafChyb graf;
    graf.setZkouseni(zk);
    ASSERT_EQ(graf.hodnoty(), (std::vector<int32_t>{0, 0, 3}));
    const QImage obraz = graf.picv().surface().image();
    const int W = obraz.width(), H = obraz.height();
    // The count 3 fills the last column up to the top edge, in dark red; the zeros stay at the bottom.
    EXPECT_EQ(obraz.pixel(W - 3, 3) & 0xFFFFFF, 0xC00000u);
    EXPECT_EQ(obraz.pixel(W / 6, H * 2 / 5) & 0xFFFFFF, 0xFFFFFFu);

    // The label just above the plot reads "chyby: 3", printed as the control prints it.
    RasterSurface ocekavany(graf.surface().image().size());
    ocekavany.setForeColor(graf.surface().foreColor());
    ocekavany.setCurrentY(350 - ocekavany.textHeight());
    ocekavany.print(QStringLiteral("chyby: 3"));
    const QRect pruh(0, 0, twipsToPixels(2000), twipsToPixels(350));
    EXPECT_EQ(graf.surface().image().copy(pruh), ocekavany.image().copy(pruh));
}

TEST_F(TestCurves, WithoutWrongAnswersOrUsableWordsThePlotsStayEmpty) {
    seZnalosti(821, 40);
    seChybami(822, 0);
    windows::SlovickaGrafChyb chyby;
    chyby.setZkouseni(zk);
    EXPECT_TRUE(jeBezKresby(chyby.picv().surface().image()));
    EXPECT_TRUE(jeBezKresby(chyby.surface().image())) << "no grid and no labels";

    zk.clear();
    windows::SlovickaGraf znalost;
    znalost.setZkouseni(zk);
    EXPECT_TRUE(znalost.hodnoty().empty());
    EXPECT_TRUE(jeBezKresby(znalost.picv().surface().image()));
}

} // namespace
