// The status items: the result in its three forms, the clock text, the statistics rows and the bar that
// fills its 2,000 twips in proportion.
#include "control_events.h"
#include "ui/controls/ribbon_status_items.h"

#include <gtest/gtest.h>

namespace {

using namespace ribbon;

TEST(RibbonResult, TextsInAllThreeForms) {
    struct Pripad {
        int hodnoceni;
        const char* text;
        const char* ukazano;
    };
    // Form 1 gives marks from "1*" to "5", form 2 letters from "A+" to "F", form 0 the text with a
    // percent sign, and 9 gives an empty text. Numbers beyond the range count as its ends: 140
    // reads as 100 and -20 as the lowest. A dash stays a dash in form 1.
    const Pripad pripady[] = {
        {1, "100", "1*"}, {1, "99", "1"},   {1, "50", "3"},   {1, "7", "5"},   {1, "0", "5"},
        {1, "-", "-"},    {2, "100", "A+"}, {2, "50", "C"},   {2, "10", "E"},  {2, "7", "F"},
        {0, "57", "57%"}, {0, "-", "-%"},   {1, "140", "1*"}, {2, "-20", "F"}, {9, "50", ""},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(textVysledku(p.hodnoceni, QString::fromUtf8(p.text)), QString::fromUtf8(p.ukazano))
            << p.hodnoceni << " " << p.text;
}

TEST(RibbonClock, SecondsAsHoursMinutesAndSeconds) {
    EXPECT_EQ(textCasu(QStringLiteral("3599")), QStringLiteral("0:59:59"));
    EXPECT_EQ(textCasu(QStringLiteral("3600")), QStringLiteral("1:00:00"));
    EXPECT_EQ(textCasu(QStringLiteral("65")), QStringLiteral("0:01:05"));
    // Hours do not wrap at a day: 90000 / 3600 = 25.
    EXPECT_EQ(textCasu(QStringLiteral("90000")), QStringLiteral("25:00:00"));
    // A text that is no number counts as zero seconds.
    EXPECT_EQ(textCasu(QStringLiteral("x")), QStringLiteral("0:00:00"));
}

TEST(RibbonStatistics, RowsAreReadAndMissingRowsKeepTheirValues) {
    Statistika s;
    nactiStatistiku(QStringLiteral("Správně|2;Ve zkoušení|1;Nevyzkoušeno|0;"), s);
    EXPECT_EQ(s.popisky[0], QStringLiteral("Správně"));
    EXPECT_EQ(s.popisky[2], QStringLiteral("Nevyzkoušeno"));
    EXPECT_EQ(s.cisla, (std::array<int16_t, 3>{2, 1, 0}));
    // The same object is passed again with two rows only, so the third keeps its label and number
    // from the first call.
    nactiStatistiku(QStringLiteral("A|5;B|6;"), s);
    EXPECT_EQ(s.cisla, (std::array<int16_t, 3>{5, 6, 0}));
    EXPECT_EQ(s.popisky[2], QStringLiteral("Nevyzkoušeno"));
    nactiStatistiku(QStringLiteral(";"), s);
    nactiStatistiku(QStringLiteral("bez svislitka;"), s);
    // It was 5 before the two incomplete texts; a row without its number does not keep the old
    // one.
    EXPECT_EQ(s.cisla[0], 0);
}

TEST(RibbonStatistics, TheBarDividesItsWidthInProportion) {
    // 2000 x 2 / 3 = 1333.3 and 2000 x 1 / 3 = 666.7, each rounded to a whole twip.
    EXPECT_EQ(kusyPruhu({2, 1, 0}), (std::array<double, 3>{1333, 667, 0}));
    // A total of zero must not be divided by.
    EXPECT_EQ(kusyPruhu({0, 0, 0}), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(kusyPruhu({1200, 0, 0}), (std::array<double, 3>{2000, 0, 0}));
    const auto kusy = kusyPruhu({400, 700, 900});
    EXPECT_EQ(kusy[0] + kusy[1] + kusy[2], 2000);
    // A negative number counts as 0 and stays out of the total, so the other two share the width
    // by halves.
    EXPECT_EQ(kusyPruhu({-3, 1, 1}), (std::array<double, 3>{0, 1000, 1000}));
}

// The bar drawn on white: its pixels at the bar's height, from the item's left.
bool jeBila(const QImage& obraz, int x) {
    return obraz.pixel(x, 62) == qRgb(255, 255, 255);
}

TEST(RibbonStatistics, TheDrawnBarStaysInsideItsBox) {
    testsupport::mys::nactiSkin();
    for (const QString& text : {QStringLiteral("A|1200;B|0;C|0;"), QStringLiteral("A|2;B|1;C|0;")}) {
        platform::drawing::RasterSurface s(QSize(300, 92));
        Statistika pamet;
        // The bar's 2000 twips end at 133.3 pixels, so column 131 is inside and column 135
        // outside, whether one piece fills the width or two share it.
        EXPECT_EQ(NakresliStat(s, Skiny(), 0, text, pamet), 2000);
        EXPECT_FALSE(jeBila(s.image(), 2));
        EXPECT_FALSE(jeBila(s.image(), 131));
        EXPECT_TRUE(jeBila(s.image(), 135)) << text.toStdString();
    }
    platform::drawing::RasterSurface prazdny(QSize(300, 92));
    Statistika pamet;
    NakresliStat(prazdny, Skiny(), 0, QStringLiteral("A|0;B|0;C|0;"), pamet);
    // With all numbers zero not even an outline of the bar may appear.
    for (int x = 0; x < 140; ++x)
        EXPECT_TRUE(jeBila(prazdny.image(), x)) << x;
    bool radkyNakresleny = false;
    // The rows of text stand above the bar and are drawn even when there is no bar; one mark among
    // them is enough to stop the search.
    for (int y = 10; y < 55 && !radkyNakresleny; ++y)
        for (int x = 0; x < 140 && !radkyNakresleny; ++x)
            radkyNakresleny = prazdny.image().pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(radkyNakresleny);
}

} // namespace
