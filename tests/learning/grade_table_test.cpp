// The grade table: every band of the shared index formula in the three styles, and results outside 0..100.
#include "learning/grade_table.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

// One row of the table: the whole percentages it covers, its position, mark, letter and colour.
struct Radek {
    int od, po;
    int pozice;
    const char* znamka;
    const char* pismeno;
    uint32_t barva;
};

// Every row, each at both ends of its band, in the three styles of setting 35: the percentage (whose
// figure is the caller's, so the table gives no text), marks and letters.
TEST(GradeTable, EveryRowInEveryStyle) {
    const Radek tabulka[] = {
        {100, 100, 0, "1*", "A+", 0x00FF00}, {93, 99, 1, "1", "A", 0x00FF00},
        {85, 92, 2, "1-", "A-", 0x00FF00},   {77, 84, 3, "2+", "B+", 0x00C000},
        {70, 76, 4, "2", "B", 0x00C000},     {62, 69, 5, "2-", "B-", 0x00C000},
        {54, 61, 6, "3+", "C+", 0x0040C0},   {47, 53, 7, "3", "C", 0x0040C0},
        {39, 46, 8, "3-", "C-", 0x0040C0},   {31, 38, 9, "4+", "D+", 0x0000FF},
        {24, 30, 10, "4", "D", 0x0000FF},    {16, 23, 11, "4-", "D-", 0x0000FF},
        {8, 15, 12, "5+", "E", 0x0000FF},    {0, 7, 13, "5", "F", 0x0000FF},
    };
    ASSERT_EQ(std::size(tabulka), static_cast<size_t>(znamky::kPocetPozic));
    for (const Radek& r : tabulka) {
        SCOPED_TRACE(r.pozice);
        EXPECT_EQ(znamky::znamka(r.pozice), QString::fromLatin1(r.znamka));
        EXPECT_EQ(znamky::pismeno(r.pozice), QString::fromLatin1(r.pismeno));
        EXPECT_EQ(znamky::barva(r.pozice), r.barva);
        for (int procent : {r.od, r.po}) {
            SCOPED_TRACE(procent);
            EXPECT_EQ(znamky::pozice(procent), r.pozice);
            EXPECT_EQ(znamky::text(static_cast<int>(znamky::Hodnoceni::Procenta), procent), QString());
            EXPECT_EQ(znamky::text(static_cast<int>(znamky::Hodnoceni::Znamky), procent),
                      QString::fromLatin1(r.znamka));
            EXPECT_EQ(znamky::text(static_cast<int>(znamky::Hodnoceni::Pismena), procent),
                      QString::fromLatin1(r.pismeno));
        }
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
