// The grade table: the bands of the shared index formula, the three forms, and results outside 0..100.
#include "learning/grade_table.h"

#include <gtest/gtest.h>

namespace {

struct Pripad {
    double procent;
    int pozice;
    const char* znamka;
    const char* pismeno;
    uint32_t barva;
};

TEST(GradeTable, BandsMarksLettersAndColours) {
    const Pripad pripady[] = {
        {100, 0, "1*", "A+", 0x00FF00}, {99, 1, "1", "A", 0x00FF00},    {93, 1, "1", "A", 0x00FF00},
        {92, 2, "1-", "A-", 0x00FF00},  {77, 3, "2+", "B+", 0x00C000},  {50, 7, "3", "C", 0x0040C0},
        {38, 9, "4+", "D+", 0x0000FF},  {16, 11, "4-", "D-", 0x0000FF}, {15, 12, "5+", "E", 0x0000FF},
        {8, 12, "5+", "E", 0x0000FF},   {7, 13, "5", "F", 0x0000FF},    {0, 13, "5", "F", 0x0000FF},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.procent);
        const int pozice = znamky::pozice(p.procent);
        EXPECT_EQ(pozice, p.pozice);
        EXPECT_EQ(znamky::znamka(pozice), QString::fromLatin1(p.znamka));
        EXPECT_EQ(znamky::pismeno(pozice), QString::fromLatin1(p.pismeno));
        EXPECT_EQ(znamky::barva(pozice), p.barva);
        EXPECT_EQ(znamky::text(1, p.procent), QString::fromLatin1(p.znamka));
        EXPECT_EQ(znamky::text(2, p.procent), QString::fromLatin1(p.pismeno));
    }
}

TEST(GradeTable, ResultsOutsideTheRangeAreHeldToIt) {
    EXPECT_EQ(znamky::pozice(250), 0);
    EXPECT_EQ(znamky::pozice(-40), 13);
    EXPECT_EQ(znamky::pozice(std::numeric_limits<double>::quiet_NaN()), 13);
    EXPECT_EQ(znamky::text(0, 50), QString());
    EXPECT_EQ(znamky::text(7, 50), QString());
}

} // namespace
