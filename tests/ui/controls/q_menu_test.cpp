// The page menu: the entry of a press, also with no move before it, the hover marks, and the keyboard.
#include "control_events.h"
#include "support/enter_keys.h"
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
    // Positions are in twips across the row, paired with the entry expected there.
    const std::pair<double, int> pripady[] = {{300, 0}, {2150, 1}, {11000, 6}, {11800, 7}};
    for (const auto& [x, polozka] : pripady) {
        mys::stisk(menu, x, 100);
        mys::uvolneni(menu, x, 100);
        ASSERT_EQ(kliky.count(), 1) << x;
        // Taking the signal out empties the spy, so the next round again expects exactly one.
        EXPECT_EQ(kliky.takeFirst().at(0).toInt(), polozka) << x;
        // A press without a move must not leave a hover mark behind.
        EXPECT_EQ(menu.aktivni(), -1);
    }
}

TEST(PageMenu, HoverFollowsThePointerAndLeavingRemovesIt) {
    mys::nactiSkin();
    controls::qMenu menu;
    menu.resize(800, 25);
    menu.show();
    menu.ZmenVybranou(2);
    // A deep copy, which later drawing on the menu cannot change.
    const QImage vybrana = menu.surface().image().copy();
    // Hovering marks entry 3 while entry 2 stays the chosen one.
    mys::pohyb(menu, 5300 + 750, 100);
    EXPECT_EQ(menu.aktivni(), 3);
    EXPECT_EQ(menu.vybrana(), 2);
    EXPECT_NE(menu.surface().image(), vybrana);
    mys::odchod(menu);
    EXPECT_EQ(menu.aktivni(), -1);
    EXPECT_EQ(menu.surface().image(), vybrana);
}

TEST(PageMenu, TheKeyboardMovesTheFocusFrameFromThePagesEntryAndPressesTheEntryUnderIt) {
    mys::nactiSkin();
    QWidget okno;
    okno.resize(800, 100);
    controls::qMenu menu(&okno);
    menu.resize(800, 25);
    menu.ZmenVybranou(2);
    okno.show();
    const QImage bezFokusu = menu.surface().image().copy();
    ASSERT_TRUE(mys::fokus(menu));
    EXPECT_EQ(menu.kurzor(), 2) << "the frame starts on the page's own entry";
    EXPECT_NE(menu.surface().image(), bezFokusu) << "the focus frame is drawn";

    QSignalSpy kliky(&menu, &controls::qMenu::Click);
    // The keys go round entries 0 to 6: Right from 6 comes to 0 and Left from 0 comes to 6. Entry
    // 7, which the pointer can press, is not among these stops.
    const std::pair<Qt::Key, int> kroky[] = {{Qt::Key_Right, 3}, {Qt::Key_Left, 2}, {Qt::Key_End, 6},
                                             {Qt::Key_Right, 0}, {Qt::Key_Left, 6}, {Qt::Key_Home, 0}};
    for (const auto& [klavesa, polozka] : kroky) {
        QTest::keyClick(&menu, klavesa);
        EXPECT_EQ(menu.kurzor(), polozka) << klavesa;
    }
    EXPECT_EQ(kliky.count(), 0) << "moving the frame presses nothing";
    for (const testsupport::Klavesa& k : testsupport::kKlavesyStisku) {
        // Moving on first makes each key press a different entry from the key before it.
        QTest::keyClick(&menu, Qt::Key_Right);
        QTest::keyClick(&menu, k.klavesa, k.modifikatory);
        ASSERT_EQ(kliky.count(), 1) << k.nazev;
        EXPECT_EQ(kliky.takeFirst().at(0).toInt(), menu.kurzor());
    }
    // A Return pressed elsewhere may be released here, and that must not count as a press.
    QTest::keyRelease(&menu, Qt::Key_Return);
    EXPECT_EQ(kliky.count(), 0) << "a release without its press";

    menu.clearFocus();
    // The saved picture was taken with entry 2 chosen, so it is chosen again before comparing.
    menu.ZmenVybranou(2);
    EXPECT_EQ(menu.surface().image(), bezFokusu) << "the frame goes with the focus";
}

TEST(PageMenu, TheMarginAndTheGapsBelongToEntries) {
    EXPECT_EQ(controls::qMenu::polozkaNaX(0), 0);
    EXPECT_EQ(controls::qMenu::polozkaNaX(2099), 0);
    // A boundary belongs to the entry on its right: 2099 is still entry 0 and 2100 is already
    // entry 1.
    EXPECT_EQ(controls::qMenu::polozkaNaX(2100), 1);
    EXPECT_EQ(controls::qMenu::polozkaNaX(3650), 1);
}

} // namespace
