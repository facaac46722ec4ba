/*
 * Checks the rounding and the unit and colour conversions against fixed values, bounds and exact
 * halves included.
 */
#include "platform/numerics.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct RoundCase {
    double in;
    double out;
};

TEST(Numerics, RoundsHalfToEven) {
    // An exact half goes to the even neighbour (2.5 to 2, 3.5 to 4), while 2.5001 goes up to 3. A
    // result of -0.0 passes for -0.5 too, as it equals 0.
    for (const RoundCase c : {RoundCase{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                              {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7}})
        EXPECT_EQ(platform::roundHalfEven(c.in), c.out) << c.in;
}

TEST(Numerics, SixteenBitConversionOverflowsOutsideItsRange) {
    EXPECT_EQ(platform::toInt16Checked(32767), 32767);
    EXPECT_EQ(platform::toInt16Checked(-32768), -32768);
    EXPECT_EQ(platform::toInt16Checked(32767.4), 32767);
    // The limit holds for the rounded value: 32767.5 is a half whose even neighbour, 32768, no
    // longer fits.
    EXPECT_THROW(platform::toInt16Checked(32767.5), std::overflow_error);
    EXPECT_THROW(platform::toInt16Checked(-32769), std::overflow_error);
}

TEST(Numerics, TwipsAndPixels) {
    EXPECT_EQ(platform::twipsToPixels(1575), 105);
    EXPECT_EQ(platform::twipsToPixels(615), 41);
    EXPECT_EQ(platform::pixelsToTwips(17), 255);
}

// Stored twips come back while the pixels they make are unchanged; other pixels give their own twips.
TEST(Numerics, PixelsKeepTheStoredTwipsThatMakeThem) {
    const struct {
        int pixels, stored, twips;
    } pripady[] = {{933, 14000, 14000}, {933, 13995, 13995}, {600, 9000, 9000},
                   {934, 14000, 14010}, {932, 14000, 13980}, {0, 0, 0}};
    for (const auto& p : pripady)
        EXPECT_EQ(platform::pixelsToTwipsKeeping(p.pixels, p.stored), p.twips) << p.pixels << " " << p.stored;
}

TEST(Numerics, ColoursAreBlueGreenRed) {
    EXPECT_EQ(platform::colorFromBgr(0xFF8080), QColor(128, 128, 255));
    EXPECT_EQ(platform::bgrFromColor(QColor(1, 2, 3)), 0x030201u);
}

} // namespace
