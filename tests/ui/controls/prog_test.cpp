// The progress meter: the block count, what it draws for good and bad texts, and when it redraws.
#include "ui/builtin/control_pictures.h"
#include "ui/controls/prog.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb kBila = qRgb(255, 255, 255);

// The settings window's meter: 3855 x 375 twips.
class ProgTest : public ::testing::Test {
protected:
    // 3855 / 15 = 257 and 375 / 15 = 25, because a pixel is 15 twips.
    void SetUp() override { m_meridlo.resize(257, 25); }
    QImage obrazek() { return m_meridlo.surface().image(); }
    // The green of a block's middle piece.
    static QRgb zelena() { return vestavene::kusMeridla(vestavene::KusMeridla::progS).pixel(4, 2); }
    // Blocks seen inside the frame: one green column of each 8-pixel block.
    int bloku() {
        const QImage o = obrazek();
        int n = 0;
        // Samples x = 6, 14 and so on up to 246, which is 31 columns, so this count cannot exceed
        // 31 even when more blocks are drawn.
        for (int x = 6; x < o.width() - 5; x += 8)
            n += o.pixel(x, 12) == zelena();
        return n;
    }
    bool jenBila() {
        const QImage o = obrazek();
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x)
                if (o.pixel(x, y) != kBila)
                    return false;
        return true;
    }

    Prog m_meridlo;
};

} // namespace

TEST(ProgBloky, CountFollowsTheShareOfTheWidth) {
    const struct {
        const char* max;
        const char* value;
        // Empty means the texts give no meter at all; 0 is a valid count and still gets its frame.
        std::optional<int> bloku;
    } pripady[] = {
        {"100", "50", 15},                                                    // 3705 / 120 x 0.5 = 15.4375
        {"100", "100", 31},                                                   // 30.875
        {"100", "0", 0},         {"100", "-5", 0},        {"100", "150", 33}, // 46.3, cut to the blocks that
                                                                              // reach the edge
        {"100", "abc", {}},      {"", "5", {}},           {"0", "5", {}},      {"100", "", {}},
        {"40000", "20000", 15},  {"1e3", "500", 15},      {"100", "49,6", 15}, {"100", " 50 ", 15},
        {"4000000000", "1", {}}, {"1", "2147483647", 33},
    };
    // The count is (3855 - 150) / 120 x value / max, rounded to the nearest: 30.875 gives 31 and
    // 15.4375 gives 15. "49,6" must not be read as 496, which would fill the bar.
    for (const auto& p : pripady)
        EXPECT_EQ(Prog::pocetBloku(3855, QString::fromLatin1(p.max), QString::fromLatin1(p.value)), p.bloku)
            << p.max << " " << p.value;
}

TEST_F(ProgTest, HalfAndFullBars) {
    // The max goes first because setting it does not redraw; the value set after it does.
    m_meridlo.setMax(QStringLiteral("100"));
    m_meridlo.setValue(QStringLiteral("50"));
    EXPECT_EQ(bloku(), 15);
    // 15 blocks reach x = 1800 twips (120 px); the middle pieces are 105 twips high from y = 150.
    EXPECT_EQ(obrazek().pixel(118, 12), zelena());
    // Column 124 lies where a 16th block would be, from 120 to 127.
    EXPECT_EQ(obrazek().pixel(124, 12), kBila);
    EXPECT_EQ(obrazek().pixel(118, 10), zelena());
    EXPECT_EQ(obrazek().pixel(118, 16), zelena());
    m_meridlo.setValue(QStringLiteral("100"));
    EXPECT_EQ(bloku(), 31);
    // 31 blocks end at 3720 twips (248 px); the right edge starts at 3780 (252 px).
    EXPECT_EQ(obrazek().pixel(246, 12), zelena());
    EXPECT_EQ(obrazek().pixel(250, 12), kBila);
    EXPECT_NE(obrazek().pixel(256, 12), kBila);
}

TEST_F(ProgTest, NegativeDrawsTheFrameOnlyAndBadTextsLeaveItWhite) {
    m_meridlo.setValue(QStringLiteral("-5"));
    EXPECT_EQ(bloku(), 0);
    EXPECT_NE(obrazek().pixel(0, 12), kBila);
    EXPECT_NE(obrazek().pixel(128, 0), kBila);
    EXPECT_NE(obrazek().pixel(128, 24), kBila);
    m_meridlo.setMax(QStringLiteral("0"));
    // This change of value, from -5 to 5, brings the redraw that takes the new max of 0 into
    // account.
    m_meridlo.setValue(QStringLiteral("5"));
    EXPECT_TRUE(jenBila());
    m_meridlo.setMax(QStringLiteral("100"));
    m_meridlo.setValue(QStringLiteral("hodně"));
    EXPECT_TRUE(jenBila());
}

TEST_F(ProgTest, AMaxBeyondSixteenBitsStillDraws) {
    // 40000 does not fit a signed 16-bit number; the share is still 1, so 31 blocks are expected.
    m_meridlo.setMax(QStringLiteral("40000"));
    m_meridlo.setValue(QStringLiteral("40000"));
    EXPECT_EQ(bloku(), 31);
    EXPECT_NE(obrazek().pixel(0, 12), kBila);
}

TEST_F(ProgTest, OverfullBarIsCutByTheFrame) {
    m_meridlo.setValue(QStringLiteral("150"));
    EXPECT_EQ(bloku(), 31);
    // Column 250 belongs to a 32nd block, from 248 to 255, which the sampling in bloku() does not
    // reach. From column 252 on the right edge of the frame covers the blocks.
    EXPECT_EQ(obrazek().pixel(250, 12), zelena());
    for (int x = 252; x < 257; ++x)
        EXPECT_NE(obrazek().pixel(x, 12), zelena()) << x;
}

TEST_F(ProgTest, RedrawsOnAChangedValueAndOnResizeOnly) {
    EXPECT_EQ(m_meridlo.Max(), QStringLiteral("100"));
    EXPECT_EQ(m_meridlo.Value(), QStringLiteral("60"));
    m_meridlo.setValue(QStringLiteral("50"));
    const QImage polovina = obrazek();
    // 50 of 50 would be a full bar, yet the picture stays at half until something redraws it.
    m_meridlo.setMax(QStringLiteral("50"));
    EXPECT_EQ(obrazek(), polovina);
    m_meridlo.setValue(QStringLiteral("50"));
    EXPECT_EQ(obrazek(), polovina);
    // Qt sends a resize event at once only to a visible widget.
    m_meridlo.show();
    // Away and back, since resizing to the present size sends no event. The redraw then uses the
    // max set earlier: 50 of 50 gives 31 blocks.
    m_meridlo.resize(258, 25);
    m_meridlo.resize(257, 25);
    EXPECT_EQ(bloku(), 31);
}
