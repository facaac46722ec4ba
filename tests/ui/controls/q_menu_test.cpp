// The page menu: the entry of a press, also with no move before it, and the hover marks.
#include "control_events.h"
#include "ui/controls/q_menu.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

namespace mys = testsupport::mys;

TEST(PageMenu, APressReportsTheEntryUnderItWithoutAMoveBefore) {
    mys::nactiSkin();
    controls::qMenu menu;
    menu.resize(800, 25);
    menu.show();
    menu.ZmenVybranou(0);
    QSignalSpy kliky(&menu, &controls::qMenu::Click);
    const std::pair<double, int> pripady[] = {{300, 0}, {2150, 1}, {11000, 6}, {11800, 7}};
    for (const auto& [x, polozka] : pripady) {
        mys::stisk(menu, x, 100);
        mys::uvolneni(menu, x, 100);
        ASSERT_EQ(kliky.count(), 1) << x;
        EXPECT_EQ(kliky.takeFirst().at(0).toInt(), polozka) << x;
        EXPECT_EQ(menu.aktivni(), -1);
    }
}

TEST(PageMenu, HoverFollowsThePointerAndLeavingRemovesIt) {
    mys::nactiSkin();
    controls::qMenu menu;
    menu.resize(800, 25);
    menu.show();
    menu.ZmenVybranou(2);
    const QImage vybrana = menu.surface().image().copy();
    mys::pohyb(menu, 5300 + 750, 100);
    EXPECT_EQ(menu.aktivni(), 3);
    EXPECT_EQ(menu.vybrana(), 2);
    EXPECT_NE(menu.surface().image(), vybrana);
    mys::odchod(menu);
    EXPECT_EQ(menu.aktivni(), -1);
    EXPECT_EQ(menu.surface().image(), vybrana);
}

TEST(PageMenu, TheMarginAndTheGapsBelongToEntries) {
    EXPECT_EQ(controls::qMenu::polozkaNaX(0), 0);
    EXPECT_EQ(controls::qMenu::polozkaNaX(2099), 0);
    EXPECT_EQ(controls::qMenu::polozkaNaX(2100), 1);
    EXPECT_EQ(controls::qMenu::polozkaNaX(3650), 1);
}

} // namespace
