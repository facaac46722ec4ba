// The list view's sums without a widget: item places around the tall current item, the visible range,
// the counts that fit and the hit test.
#include "ui/list/prehled_geometrie.h"

#include <gtest/gtest.h>

namespace {

TEST(ListGeometry, HitTestAroundTheTallCurrentItem) {
    const PrehledGeometrie g{400, 2000, 6000, 3000, 0, 0};
    struct Pripad {
        float y;
        int32_t polozka;
    };
    for (const Pripad p :
         {Pripad{1999, 0}, Pripad{2000, 1}, Pripad{2100, 1}, Pripad{10, 0}, Pripad{2399, 1}, Pripad{2400, 2}})
        EXPECT_EQ(g.zasah(p.y), p.polozka) << p.y;

    // Current item 3, scrolled by one item (v = 4): items above it are ordinary, items below move down.
    const PrehledGeometrie h{400, 2000, 6000, 3000, 3, 4};
    EXPECT_FLOAT_EQ(h.horni(3), 800);
    EXPECT_FLOAT_EQ(h.dolni(3), 2800);
    EXPECT_FLOAT_EQ(h.horni(4), 2800);
    EXPECT_FLOAT_EQ(h.horni(1), 0);
    EXPECT_EQ(h.zasah(100), 1);
    EXPECT_EQ(h.zasah(900), 3);
    EXPECT_EQ(h.zasah(2900), 4);
}

TEST(ListGeometry, CountsThatFit) {
    // 3000 twips of surface: 4 items fit with the 2000-twip current one; a page is 6.5 -> 6 items.
    const PrehledGeometrie g{400, 2000, 6000, 3000, 0, 0};
    EXPECT_EQ(g.viditelnych(), 4);
    EXPECT_EQ(g.stranka(), 6);
    // Half to even: (3200 - 2000) / 400 + 1 = 4; 2.5 items of page on 1400 twips -> 2.
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 3200, 0, 0}).viditelnych(), 4);
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 1400, 0, 0}).stranka(), 2);
}

TEST(ListGeometry, VisibleRangeStartsFourItemsAbove) {
    const PrehledGeometrie g{400, 2000, 6000, 3000, 0, 40}; // top item 10
    EXPECT_EQ(g.prvniViditelna(), 6);
    EXPECT_FALSE(g.posledniViditelna(17));
    EXPECT_FALSE(g.posledniViditelna(17));
    EXPECT_TRUE(g.posledniViditelna(18)); // 18 - 10 > 7.5
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 3000, 0, 6}).prvniViditelna(), 0);
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 3000, 0, 18}).prvniViditelna(), 0); // 0.5 -> 0
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 3000, 0, 22}).prvniViditelna(), 2); // 1.5 -> 2
}

} // namespace
