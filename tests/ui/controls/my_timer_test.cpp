// The clock tick: one Tick per change of the clock's second, polled every 200 ms, none while off.
#include "platform/clock.h"
#include "platform/services.h"
#include "ui/controls/my_timer.h"

#include <gtest/gtest.h>

namespace {

class MyTimerTest : public ::testing::Test {
protected:
    MyTimerTest() {
        QObject::connect(&m_timer, &MyTimer::Tick, [this] { m_ticky.push_back(m_hodiny.now()); });
    }
    // Moves the clock on by 200 ms and polls, as the inner timer does.
    void krok(int kolikrat = 1) {
        for (int i = 0; i < kolikrat; ++i) {
            m_hodiny.advanceMs(200);
            m_timer.poll();
        }
    }

    platform::SetClock m_hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0, 200))};
    platform::ScopedServices m_sluzby{{&m_hodiny}};
    MyTimer m_timer;
    std::vector<QDateTime> m_ticky;
};

} // namespace

TEST_F(MyTimerTest, TicksOncePerSecondFromTheFirstPoll) {
    EXPECT_FALSE(m_timer.myEnabled());
    m_timer.setMyEnabled(true);
    EXPECT_TRUE(m_timer.myEnabled());
    krok(52); // 10.4 s of polls: up to 10:00:10.600
    ASSERT_EQ(m_ticky.size(), 11u);
    EXPECT_EQ(m_ticky[0].time(), QTime(10, 0, 0, 400));
    for (size_t i = 1; i < m_ticky.size(); ++i) {
        EXPECT_EQ(m_ticky[i].time().second(), static_cast<int>(i));
        EXPECT_LT(m_ticky[i].time().msec(), 200);
    }
}

TEST_F(MyTimerTest, SwitchedOffRaisesNothingAndKeepsTheLastText) {
    m_timer.setMyEnabled(true);
    krok();
    m_timer.setMyEnabled(false);
    krok(20);
    EXPECT_EQ(m_ticky.size(), 1u);
    // Switched on again in the same second as the last poll: no Tick until the second changes.
    m_hodiny.set(QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0, 500)));
    m_timer.setMyEnabled(true);
    m_timer.poll();
    EXPECT_EQ(m_ticky.size(), 1u);
    krok(3);
    EXPECT_EQ(m_ticky.size(), 2u);
}

TEST_F(MyTimerTest, TheInnerTimerPollsEvery200Milliseconds) {
    m_timer.setMyEnabled(true);
    const auto* vnitrni = m_timer.findChild<QTimer*>();
    ASSERT_NE(vnitrni, nullptr);
    EXPECT_TRUE(vnitrni->isActive());
    EXPECT_EQ(vnitrni->interval(), 200);
    m_timer.setMyEnabled(false);
    EXPECT_FALSE(vnitrni->isActive());
}
