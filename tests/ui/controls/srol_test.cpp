// The skinned scroll bar: the thumb's sums, the value model, the arrows and page steps with their repeats
// on a driven clock, dragging, and the layout's lower limit.
#include "control_events.h"
#include "platform/drawing/surface_widget.h"
#include "platform/interval_timer.h"
#include "support/built_skin.h"
#include "ui/controls/srol.h"
#include "ui/controls/srol_geometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace srol_geometry;

TEST(SrolGeometry, ThumbOfTheRange) {
    // Max 100, LargeChange 25 on 2500 twips: 20 twips a unit, a 500-twip thumb, scale 20.
    EXPECT_FLOAT_EQ(delkaJezdce(2500, 0, 100, 25), 500);
    EXPECT_FLOAT_EQ(*meritko(2500, 500, 0, 100), 20);
    const Jezdec j = poloha(20, 500, 50);
    EXPECT_FLOAT_EQ(j.horni, 1000);
    EXPECT_FLOAT_EQ(j.dolni, 1500);
    // A long range on 3000 twips would give a 3-twip thumb: it is held at 200.
    EXPECT_FLOAT_EQ(delkaJezdce(3000, 0, 1000, 1), 200);
}

TEST(SrolGeometry, NothingToMoveInGivesNoScale) {
    EXPECT_FALSE(meritko(2500, 500, 0, 0).has_value());  // Max equal to Min
    EXPECT_FALSE(meritko(2500, 500, 10, 5).has_value()); // a reversed range
    EXPECT_FALSE(meritko(200, 200, 0, 100).has_value()); // the thumb fills the track
}

TEST(SrolGeometry, DragRoundsHalfToEvenAndHoldsTheRange) {
    struct Pripad {
        float y;
        int32_t ocekavano;
    };
    // From y 1200 at value 50 with scale 20: 1350 -> 57.5 -> 58, 1290 -> 54.5 -> 54.
    for (const Pripad p :
         {Pripad{1350, 58}, Pripad{1290, 54}, Pripad{1200, 50}, Pripad{3000, 100}, Pripad{-2000, 0}})
        EXPECT_EQ(hodnotaTazeni(50, 1200, p.y, 20, 0, 100), p.ocekavano) << p.y;
}

class SrolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 17 x 200 pixels: arrows of 255 twips, a track of 3000 - 510 = 2490 twips (166 pixels).
        m_bar.resize(17, 200);
        m_bar.show();
        m_bar.setMax(100);
        m_bar.setMin(0);
        m_bar.setSmallChange(1);
        m_bar.setLargeChange(25);
        m_bar.setValue(50);
    }

    QWidget* nahoru() { return m_bar.childAt(8, 2); }
    QWidget* draha() { return m_bar.childAt(8, 100); }
    QWidget* dolu() { return m_bar.childAt(8, 197); }

    static void stisk(QWidget* w, QPointF kde) {
        testsupport::mys::posli(*w, QEvent::MouseButtonPress, kde, Qt::LeftButton, Qt::LeftButton);
    }
    static void pohyb(QWidget* w, QPointF kde, Qt::MouseButtons drzena) {
        testsupport::mys::posli(*w, QEvent::MouseMove, kde, Qt::NoButton, drzena);
    }
    static void uvolneni(QWidget* w, QPointF kde) {
        testsupport::mys::posli(*w, QEvent::MouseButtonRelease, kde, Qt::LeftButton, Qt::NoButton);
    }

    testsupport::BuiltSkin m_skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    platform::ManualTimers m_cas;
    srol m_bar;
};

TEST_F(SrolTest, PartsAreLaidOutUnderTheArrows) {
    ASSERT_NE(nahoru(), nullptr);
    EXPECT_NE(nahoru(), draha());
    EXPECT_NE(draha(), dolu());
    EXPECT_EQ(draha()->geometry(), QRect(0, 17, 17, 166));
    EXPECT_FLOAT_EQ(m_bar.vyskaDrahy(), 2490);
    EXPECT_FLOAT_EQ(m_bar.delkaJezdce(), 498); // 25 x 2490 / 125
}

TEST_F(SrolTest, ValueModel) {
    QSignalSpy zmena(&m_bar, &srol::Change);
    m_bar.setValue(500);
    EXPECT_EQ(m_bar.Value(), 100);
    EXPECT_EQ(zmena.count(), 1);
    m_bar.setLargeChange(0);
    m_bar.setLargeChange(-4);
    EXPECT_EQ(m_bar.LargeChange(), 25);
    m_bar.setMax(60); // the value follows the range
    EXPECT_EQ(m_bar.Value(), 60);
}

TEST_F(SrolTest, HeldArrowStepsAtOnceThenEvery50Ms) {
    QSignalSpy zmena(&m_bar, &srol::Change);
    stisk(dolu(), {8, 8});
    EXPECT_EQ(m_bar.Value(), 51);
    m_cas.advanceMs(49);
    EXPECT_EQ(m_bar.Value(), 51);
    m_cas.advanceMs(1);
    EXPECT_EQ(m_bar.Value(), 52);
    m_cas.advanceMs(100);
    EXPECT_EQ(m_bar.Value(), 54);
    uvolneni(dolu(), {8, 8});
    m_cas.advanceMs(500);
    EXPECT_EQ(m_bar.Value(), 54);
    EXPECT_EQ(zmena.count(), 4);

    // Leaving the arrow while the button is held stops the repeat.
    stisk(nahoru(), {8, 8});
    EXPECT_EQ(m_bar.Value(), 53);
    pohyb(nahoru(), {8, 40}, Qt::LeftButton);
    m_cas.advanceMs(500);
    EXPECT_EQ(m_bar.Value(), 53);
}

// A bar inside a window whose window loses the activation (a modal window opened) stops repeating, as the
// release that would stop it goes to the other window.
TEST_F(SrolTest, AHeldArrowStopsWhenItsWindowIsDeactivated) {
    QWidget okno;
    auto* pruh = new srol(&okno);
    pruh->resize(17, 200);
    pruh->setMax(100);
    pruh->setValue(50);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    stisk(pruh->childAt(8, 197), {8, 8});
    ASSERT_EQ(pruh->Value(), 51);
    QWidget jine;
    jine.show();
    jine.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&jine));
    m_cas.advanceMs(500);
    EXPECT_EQ(pruh->Value(), 51);
}

TEST_F(SrolTest, UpArrowAtMinChangesNothing) {
    m_bar.setValue(0);
    QSignalSpy zmena(&m_bar, &srol::Change);
    stisk(nahoru(), {8, 8});
    m_cas.advanceMs(200);
    uvolneni(nahoru(), {8, 8});
    EXPECT_EQ(m_bar.Value(), 0);
    EXPECT_EQ(zmena.count(), 0);
}

TEST_F(SrolTest, PageStepsRepeatEvery300MsToTheEnd) {
    // The thumb spans 996 to 1494 twips of the track at value 50: pixels 66.4 to 99.6.
    stisk(draha(), {8, 120}); // below the thumb
    EXPECT_EQ(m_bar.Value(), 75);
    m_cas.advanceMs(299);
    EXPECT_EQ(m_bar.Value(), 75);
    m_cas.advanceMs(1);
    EXPECT_EQ(m_bar.Value(), 100); // 75 + 25 is not below Max: Max, and the repeat stops
    uvolneni(draha(), {8, 120});

    m_bar.setValue(50);
    stisk(draha(), {8, 30}); // above the thumb
    EXPECT_EQ(m_bar.Value(), 25);
    m_cas.advanceMs(300);
    EXPECT_EQ(m_bar.Value(), 0);
    m_cas.advanceMs(3000);
    EXPECT_EQ(m_bar.Value(), 0);
    uvolneni(draha(), {8, 30});

    m_bar.setValue(10);
    stisk(draha(), {8, 1}); // 10 - 25 is below 0: 0 at once, no repeat
    EXPECT_EQ(m_bar.Value(), 0);
    uvolneni(draha(), {8, 1});
    m_bar.setValue(80);
    stisk(draha(), {8, 160}); // 80 + 25 reaches Max: Max at once
    EXPECT_EQ(m_bar.Value(), 100);
}

TEST_F(SrolTest, PageDownStopsWhenThePointerLeavesTheTrack) {
    m_bar.setValue(0);
    stisk(draha(), {8, 120});
    EXPECT_EQ(m_bar.Value(), 25);
    pohyb(draha(), {40, 120}, Qt::LeftButton);
    m_cas.advanceMs(1000);
    EXPECT_EQ(m_bar.Value(), 25);
}

TEST_F(SrolTest, DraggingTheThumb) {
    // Scale (2490 - 498) / 100 = 19.92 twips a unit. From y 1200 (80 px) to 1350 (90 px): 57.53 -> 58.
    stisk(draha(), {8, 80});
    EXPECT_EQ(m_bar.Value(), 50);
    pohyb(draha(), {8, 90}, Qt::LeftButton);
    EXPECT_EQ(m_bar.Value(), 58);
    pohyb(draha(), {300, 70}, Qt::LeftButton); // the drag goes on outside the track
    EXPECT_EQ(m_bar.Value(), 42);
    pohyb(draha(), {8, 500}, Qt::LeftButton);
    EXPECT_EQ(m_bar.Value(), 100);
    uvolneni(draha(), {8, 500});
    pohyb(draha(), {8, 20}, Qt::NoButton);
    EXPECT_EQ(m_bar.Value(), 100);
}

TEST_F(SrolTest, EmptyRangeIgnoresTrackPresses) {
    m_bar.setValue(0);
    m_bar.setMax(0);
    m_bar.setMax(5);
    m_bar.setMin(5); // Max equal to Min
    QSignalSpy zmena(&m_bar, &srol::Change);
    stisk(draha(), {8, 100});
    pohyb(draha(), {8, 150}, Qt::LeftButton);
    uvolneni(draha(), {8, 150});
    EXPECT_EQ(zmena.count(), 0);
}

TEST_F(SrolTest, NoRangeYetStillSteps) {
    srol neuvedeny;
    neuvedeny.resize(17, 200);
    neuvedeny.show();
    EXPECT_EQ(neuvedeny.Max(), 32767);
    stisk(neuvedeny.childAt(8, 197), {8, 8});
    EXPECT_EQ(neuvedeny.Value(), 1);
    EXPECT_FLOAT_EQ(neuvedeny.delkaJezdce(), 0); // nothing was drawn on the track
}

TEST_F(SrolTest, KeysArePassedOn) {
    QSignalSpy klavesa(&m_bar, &srol::KeyDown);
    QKeyEvent e(QEvent::KeyPress, Qt::Key_PageDown, Qt::ShiftModifier);
    QApplication::sendEvent(draha(), &e);
    ASSERT_EQ(klavesa.count(), 1);
    EXPECT_EQ(klavesa.at(0).at(0).toInt(), 34);
    EXPECT_EQ(klavesa.at(0).at(1).toInt(), 1);
    EXPECT_EQ(m_bar.Value(), 50);
}

TEST(SrolLayout, NeedsAThousandTwipsOfTrack) {
    testsupport::BuiltSkin skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    srol kratky;
    kratky.resize(17, 100); // 1500 - 510 = 990 twips: not laid out
    kratky.show();
    EXPECT_EQ(kratky.childAt(8, 50), nullptr);
    kratky.resize(17, 101); // 1515 - 510 = 1005 twips
    ASSERT_NE(kratky.childAt(8, 50), nullptr);
    EXPECT_EQ(kratky.childAt(8, 50)->geometry(), QRect(0, 17, 17, 67));
}

TEST(SrolWithoutSkin, ShowsThePlatformBar) {
    const testsupport::NoSkin bezSkinu;
    srol bar;
    bar.resize(17, 200);
    bar.show();
    QSignalSpy zmena(&bar, &srol::Change);
    auto* platformni = bar.findChild<QScrollBar*>();
    ASSERT_NE(platformni, nullptr);
    EXPECT_TRUE(platformni->isVisible());
    bar.setMax(10);
    platformni->setValue(4);
    EXPECT_EQ(bar.Value(), 4);
    EXPECT_EQ(zmena.count(), 1);
}

} // namespace
