// Generic rows: adding, reading and removing rows, empty cells, and indices outside the list.
#include "ui/list/c_slepy_seznam.h"

#include <gtest/gtest.h>

namespace {

// Exercises the list through Add, Del, clear and Item, and reads each row's text and picture
// cells. Rows and cells count from 0; reading outside them gives null or an empty value, and
// deleting outside them changes nothing. Row pointers are fetched again after a deletion, since
// the rows behind it move down.
TEST(GenericRows, AddReadAndDelete) {
    c_slepySeznam seznam;
    EXPECT_EQ(seznam.Count(), 0);
    EXPECT_EQ(seznam.Item(0), nullptr);

    // The pixels are never filled in, because the test compares only the image's cache key and not
    // its content.
    QImage znacka(4, 4, QImage::Format_RGB32);
    // The seven texts fill cells 0 to 6, with 2 to 5 empty, and the picture goes to picture cell
    // 0.
    seznam.Add(QStringLiteral("první"), QStringLiteral("a"), {}, {}, {}, {}, QStringLiteral("f"), znacka);
    seznam.Add(QStringLiteral("druhý"));
    seznam.Add(QStringLiteral("třetí"));
    ASSERT_EQ(seznam.Count(), 3);
    const C_slepySeznam_polozka* prvni = seznam.Item(0);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(prvni->SeznamPolozka(0), QStringLiteral("první"));
    EXPECT_EQ(prvni->SeznamPolozka(1), QStringLiteral("a"));
    EXPECT_EQ(prvni->SeznamPolozka(6), QStringLiteral("f"));
    EXPECT_EQ(prvni->SeznamPolozka(7), QString());
    EXPECT_EQ(prvni->SeznamPolozkaObrazek(0).cacheKey(), znacka.cacheKey()); // shared, not copied
    EXPECT_TRUE(prvni->SeznamPolozkaObrazek(1).isNull());
    EXPECT_EQ(prvni->ID(), QString());

    // Only the first argument: every other cell is empty.
    const C_slepySeznam_polozka* druhy = seznam.Item(1);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_TRUE(druhy->SeznamPolozka(k).isEmpty());
        EXPECT_TRUE(druhy->SeznamPolozkaObrazek(k).isNull());
    }
    EXPECT_TRUE(druhy->SeznamPolozka(21).isEmpty());
    EXPECT_TRUE(druhy->SeznamPolozka(-1).isEmpty());

    // This removes "druhý", so "třetí" moves from index 2 to 1 and index 2 is then past the end.
    seznam.Del(1);
    ASSERT_EQ(seznam.Count(), 2);
    EXPECT_EQ(seznam.Item(1)->SeznamPolozka(0), QStringLiteral("třetí"));
    EXPECT_EQ(seznam.Item(2), nullptr);
}

TEST(GenericRows, IndicesOutsideTheListDoNothing) {
    c_slepySeznam seznam;
    seznam.Add(QStringLiteral("a"));
    seznam.Add(QStringLiteral("b"));
    // With two rows the last index is 1, so 2 is the nearest index that must be ignored.
    seznam.Del(2);
    seznam.Del(7);
    seznam.Del(-1);
    EXPECT_EQ(seznam.Count(), 2);
    EXPECT_EQ(seznam.Item(2), nullptr);
    EXPECT_EQ(seznam.Item(-1), nullptr);

    seznam.clear();
    EXPECT_EQ(seznam.Count(), 0);
    EXPECT_EQ(seznam.Item(0), nullptr);
}

TEST(GenericRows, ReplacedPictureAndNoRowLimit) {
    c_slepySeznam seznam;
    for (int i = 0; i < 15000; ++i)
        seznam.Add(QString::number(i));
    EXPECT_EQ(seznam.Count(), 15000);
    EXPECT_EQ(seznam.Item(14999)->SeznamPolozka(0), QStringLiteral("14999"));

    QImage nova(2, 2, QImage::Format_RGB32);
    seznam.Item(3)->NastavObrazek(1, nova);
    // The row is fetched anew, so this shows that the picture was set on the list's own row and
    // not on a copy.
    EXPECT_EQ(seznam.Item(3)->SeznamPolozkaObrazek(1).cacheKey(), nova.cacheKey());
    seznam.Item(3)->NastavObrazek(25, nova); // outside the cells: ignored
}

} // namespace
