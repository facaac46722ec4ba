// The controls' own pictures: glyph widths and artwork rules, flags, faces and the meter's exact sizes.
#include "ui/builtin/control_pictures.h"
#include "ui/builtin/pronunciation_glyphs.h"

#include <gtest/gtest.h>

using namespace vestavene;

TEST(PronunciationGlyphs, WidthsAndArtworkFollowTheNotation) {
    const struct {
        char16_t kod;
        int sirka;
    } sirky[] = {{u'^', 9}, {u'á', 9}, {u'a', 9},  {u'\'', 6}, {u'@', 14}, {u'b', 9},  {u':', 4},
                 {u'd', 9}, {u'ď', 9}, {u'e', 9},  {u'3', 9},  {u'f', 6},  {u'g', 9},  {u'h', 9},
                 {u'i', 5}, {u'í', 4}, {u'j', 6},  {u'k', 8},  {u'l', 4},  {u'm', 14}, {u'n', 9},
                 {u'ň', 9}, {u'o', 9}, {u'0', 9},  {u'q', 9},  {u'p', 9},  {u'r', 6},  {u'ř', 7},
                 {u's', 8}, {u'š', 7}, {u't', 7},  {u'ť', 9},  {u'u', 9},  {u'ú', 9},  {u'.', 9},
                 {u',', 8}, {u'v', 9}, {u'w', 13}, {u'z', 8},  {u'ž', 9},  {u'!', 6}};
    // Together with the lookup of each distinct character below, equal counts mean that the table
    // covers exactly the glyphs that exist. A new glyph needs a row here.
    ASSERT_EQ(std::size(sirky), glyfyVyslovnosti().size());
    for (const auto& s : sirky) {
        const GlyfVyslovnosti* glyf = glyfVyslovnosti(QChar(s.kod));
        ASSERT_NE(glyf, nullptr) << static_cast<int>(s.kod);
        const QImage& o = glyf->obrazek;
        EXPECT_EQ(o.size(), QSize(s.sirka, 13)) << glyf->drzak.toStdString();
        // A pixel is 15 twips, so a glyph 9 pixels wide reports 135.
        EXPECT_EQ(glyf->sirkaTwips(), s.sirka * 15);
        int cernych = 0;
        for (int y = 0; y < 13; ++y) {
            // The last column stays white and forms the gap to the next glyph when they are drawn
            // side by side.
            EXPECT_EQ(o.pixel(s.sirka - 1, y), qRgb(255, 255, 255)) << glyf->drzak.toStdString();
            for (int x = 0; x < s.sirka; ++x) {
                const QRgb p = o.pixel(x, y);
                // Only pure black and pure white are allowed, with no grey from smoothing. The
                // assertion stops at the first other pixel instead of reporting each one.
                ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
                cernych += p == qRgb(0, 0, 0);
            }
        }
        // A blank picture would pass all the checks above.
        EXPECT_GT(cernych, 0) << glyf->drzak.toStdString();
    }
    // The space and the slash are not glyphs of the table: the lookup gives null for them, and
    // callers have to use the separate pictures checked below.
    EXPECT_EQ(glyfVyslovnosti(u' '), nullptr);
    EXPECT_EQ(glyfVyslovnosti(u'/'), nullptr);
    EXPECT_EQ(mezeraVyslovnosti().size(), QSize(4, 13));
    EXPECT_EQ(lomitkoVyslovnosti().size(), QSize(9, 13));
}

TEST(PronunciationGlyphs, StressMarksSitAtTheTopAndTheBottom) {
    const QImage primarni = glyfVyslovnosti(u'\'')->obrazek;
    const QImage sekundarni = glyfVyslovnosti(u'!')->obrazek;
    // Tells whether a row has at least one black pixel. Rows 0 and 12 are the first and the last
    // of the 13, so the two marks are told apart by which end they touch.
    auto radekMaCernou = [](const QImage& o, int y) {
        for (int x = 0; x < o.width(); ++x)
            if (o.pixel(x, y) == qRgb(0, 0, 0))
                return true;
        return false;
    };
    EXPECT_TRUE(radekMaCernou(primarni, 0));
    EXPECT_FALSE(radekMaCernou(primarni, 12));
    EXPECT_TRUE(radekMaCernou(sekundarni, 12));
    EXPECT_FALSE(radekMaCernou(sekundarni, 0));
}

TEST(ControlPictures, SizesAreExact) {
    EXPECT_EQ(vlajkaAmericka().size(), QSize(16, 11));
    EXPECT_EQ(vlajkaBritska().size(), QSize(16, 11));
    for (char vzhled : {'N', 'A', 'D'})
        EXPECT_EQ(tvarTlacitka(vzhled).size(), QSize(105, 41));
    // The entries stand in the order of the enumeration, because the loop turns its index into a
    // piece. The loop runs to kPocetKusuMeridla, so a piece added there needs its size here at the
    // same position.
    const QSize meridlo[] = {{482, 312}, {504, 4}, {499, 3}, {5, 33}, {5, 33}, {6, 6},
                             {5, 7},     {6, 5},   {6, 5},   {8, 6},  {8, 5},  {8, 5}};
    for (int k = 0; k < kPocetKusuMeridla; ++k)
        EXPECT_EQ(kusMeridla(static_cast<KusMeridla>(k)).size(), meridlo[k])
            << nazevKusuMeridla(static_cast<KusMeridla>(k));
    // Each bar piece keeps a two-pixel white column at its left.
    for (KusMeridla kus : {KusMeridla::progH, KusMeridla::progS, KusMeridla::progD}) {
        const QImage o = kusMeridla(kus);
        for (int y = 0; y < o.height(); ++y) {
            EXPECT_EQ(o.pixel(0, y), qRgb(255, 255, 255));
            EXPECT_EQ(o.pixel(1, y), qRgb(255, 255, 255));
            // The third column must already be coloured, which makes the white edge exactly two
            // pixels wide.
            EXPECT_NE(o.pixel(2, y), qRgb(255, 255, 255));
        }
    }
}
