// The option list: the row under a height with half-to-even rounding, the scroll bar only when the rows do
// not fit, the chosen row bold, releases that hit no row, and the hover frame.
#include "control_events.h"
#include "ui/controls/option_setting.h"
#include "ui/controls/srol.h"

#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using controls::OptionSetting;
namespace mys = testsupport::mys;

class OptionSettingTest : public ::testing::Test {
protected:
    void naplnit(int radku, int vyskaTwips) {
        mys::nactiSkin();
        list.resize(2400 / 15, vyskaTwips / 15);
        list.LoadSetting();
        for (int i = 0; i < radku; ++i)
            list.AddItem(QString::number(i), QStringLiteral("Stránka %1").arg(i));
        list.show();
        list.Refresh();
    }

    OptionSetting list;
    QSignalSpy kliky{&list, &OptionSetting::Click};
};

// Dark pixels inside the frame of the first row: the text alone, which bold makes heavier.
int tmaveVPrvnimRadku(const QImage& obraz) {
    int tmave = 0;
    for (int y = 2; y < 26; ++y)
        for (int x = 2; x < 100; ++x)
            tmave += qGray(obraz.pixel(x, y)) < 128 ? 1 : 0;
    return tmave;
}

QString posledniKlik(QSignalSpy& kliky) {
    return kliky.isEmpty() ? QString() : kliky.takeLast().at(0).toString();
}

TEST_F(OptionSettingTest, EightRowsFitAndAClickBelowThemChoosesTheLast) {
    naplnit(8, 4335);
    EXPECT_FALSE(list.posuvnikViditelny());
    mys::klik(list, 1000, 4000);
    EXPECT_EQ(posledniKlik(kliky), QStringLiteral("7"));
    EXPECT_EQ(list.vybrana(), 7);
}

TEST_F(OptionSettingTest, HalvesRoundToTheEvenRow) {
    naplnit(8, 4335);
    mys::klik(list, 1000, 450);
    EXPECT_EQ(posledniKlik(kliky), QStringLiteral("0"));
    mys::klik(list, 1000, 451);
    EXPECT_EQ(posledniKlik(kliky), QStringLiteral("1"));
}

TEST_F(OptionSettingTest, TwelveRowsInAShortListShowTheScrollBar) {
    naplnit(12, 3015);
    ASSERT_TRUE(list.posuvnikViditelny());
    EXPECT_EQ(list.posuvnik().Max(), 6);
    EXPECT_EQ(list.posuvnik().LargeChange(), 6);
    EXPECT_EQ(list.posuvnik().geometry().right(), list.width() - 1);

    list.posuvnik().setValue(3);
    mys::klik(list, 1000, 100);
    EXPECT_EQ(posledniKlik(kliky), QStringLiteral("3"));
}

TEST_F(OptionSettingTest, TheChosenRowIsBoldAndFoundIgnoringCase) {
    naplnit(0, 4335);
    list.clear();
    list.AddItem(QStringLiteral("0"), QStringLiteral("Způsob zkoušení"));
    list.AddItem(QStringLiteral("1"), QStringLiteral("Způsob odpovědi"));
    list.Refresh();
    const int tucne = tmaveVPrvnimRadku(list.surface().image());
    list.NajdiVybranou(QStringLiteral("způsob odpovědi"));
    EXPECT_EQ(list.vybrana(), 1);
    EXPECT_GT(tucne, tmaveVPrvnimRadku(list.surface().image()) * 11 / 10);
    list.NajdiVybranou(QStringLiteral("nic takového"));
    EXPECT_EQ(list.vybrana(), 1);
    list.SchovatAktualni();
    EXPECT_EQ(list.vybrana(), -1);
}

TEST_F(OptionSettingTest, AReleaseOnNoRowRaisesNothing) {
    naplnit(0, 4335);
    mys::klik(list, 1000, 300);
    mys::klik(list, 1000, -400);
    EXPECT_EQ(kliky.count(), 0);
    list.AddItem(QStringLiteral("a"), QStringLiteral("A"));
    list.Refresh();
    mys::klik(list, 1000, -400);
    EXPECT_EQ(kliky.count(), 0);
}

TEST_F(OptionSettingTest, TheHoverFrameFollowsThePointerAndGoesWhenItLeaves) {
    naplnit(4, 4335);
    EXPECT_EQ(list.aktivni(), 0);
    const QImage start = list.surface().image().copy();
    mys::pohyb(list, 1000, 1000);
    EXPECT_EQ(list.aktivni(), 2);
    mys::odchod(list);
    EXPECT_EQ(list.aktivni(), -1);
    EXPECT_NE(list.surface().image(), start);
    mys::pohyb(list, 1000, 100);
    mys::odchod(list);
    mys::pohyb(list, 1000, 100);
    EXPECT_EQ(list.aktivni(), 0);
}

TEST_F(OptionSettingTest, AClickHandlerMayDeleteTheList) {
    auto* docasny = new OptionSetting;
    docasny->resize(160, 289);
    docasny->LoadSetting();
    docasny->AddItem(QStringLiteral("x"), QStringLiteral("X"));
    docasny->show();
    const QPointer<OptionSetting> hlidac(docasny);
    int kliku = 0;
    QObject::connect(docasny, &OptionSetting::Click, [docasny, &kliku] {
        ++kliku;
        delete docasny;
    });
    mys::klik(*docasny, 1000, 100);
    EXPECT_EQ(kliku, 1);
    EXPECT_TRUE(hlidac.isNull());
}

} // namespace
