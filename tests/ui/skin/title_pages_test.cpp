// Title-page layouts: the row a lesson's name chooses and its short title, with and without a title
// picture.
#include "ui/skin/c_skupina_skiny.h"

#include <gtest/gtest.h>

namespace {

TEST(TitlePages, RowAndShortTitle) {
    struct Pripad {
        const char* nazev;
        bool obrazek;
        int radek;
        const char* kratky;
    };
    const Pripad pripady[] = {
        {"Headway ELE - Unit 3", true, 18, "Unit 3"},
        {"Headway ELE - Unit 3", false, 18, "Headway ELE - Unit 3"},
        {"Project 10", true, 23, "Project 10"}, // the first key that matches wins, but is not a series here
        {"Project 1 - Unit 2", true, 23, "Unit 2"},
        {"Project Plus 2", true, 27, "2"},
        {"headway ELE", true, 31, "headway ELE"}, // keys compare with letter case
        {"Animals 1", true, 31, "Animals 1"},     // the "none" row strips nothing
        {"jš 10", true, 13, "jš 10"},
        {"jš 2-lekce 4", true, 14, "lekce 4"},
        {"Shine 1", true, 6, ""},
        {"Abc", true, 31, "Abc"},
    };
    C_Skupina_skiny skiny;
    for (const Pripad& p : pripady) {
        skiny.Lekce(QString::fromUtf8(p.nazev), p.obrazek);
        EXPECT_EQ(skiny.vybranyRadek(), p.radek) << p.nazev;
        EXPECT_EQ(skiny.NadpisLekceShort(), QString::fromUtf8(p.kratky)) << p.nazev;
    }
}

TEST(TitlePages, ValuesOfTheChosenRow) {
    C_Skupina_skiny skiny;
    // Before the first lesson: row 0 and no short title.
    EXPECT_EQ(skiny.vybranyRadek(), 0);
    EXPECT_EQ(skiny.NadpisLekceShort(), QString());
    EXPECT_EQ(skiny.NameSize(), 60);
    EXPECT_EQ(skiny.DescWidth(), 0); // an "ABC English" lesson shows no description
    EXPECT_TRUE(skiny.MuzeZobrazitPopis());

    skiny.Lekce(QStringLiteral("Reward INT 5"), true);
    EXPECT_EQ(skiny.NameForecolor(), 0x80000012u);
    EXPECT_EQ(skiny.DescForeColor(), 0x80FFFFu);

    skiny.Lekce(QStringLiteral("něco jiného"), true);
    EXPECT_FLOAT_EQ(skiny.TitLeft(), 1560);
    EXPECT_FLOAT_EQ(skiny.TitTop(), 3000);
    EXPECT_FLOAT_EQ(skiny.NameLeft(), 1080);
    EXPECT_FLOAT_EQ(skiny.NameTop(), 2000);
    EXPECT_FLOAT_EQ(skiny.NameWidth(), 3000);
    EXPECT_FLOAT_EQ(skiny.NameHeight(), 700);
    EXPECT_EQ(skiny.NameForecolor(), 0x000040u);
    EXPECT_EQ(skiny.NameSize(), 16);
    EXPECT_FLOAT_EQ(skiny.DescLeft(), 1080);
    EXPECT_FLOAT_EQ(skiny.DescTop(), 2900);
    EXPECT_FLOAT_EQ(skiny.DescHeight(), 900);
    EXPECT_EQ(skiny.DescForeColor(), 0x755A4Au);
    EXPECT_EQ(skiny.DescSize(), 8);
}

} // namespace
