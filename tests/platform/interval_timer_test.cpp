// The repeating timer under a test's own time: ticks in order of time, stopping and restarting from a
// handler, and real time once the test time is gone.
#include "platform/interval_timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(IntervalTimer, TicksInOrderOfTestTime) {
    platform::ManualTimers cas;
    platform::IntervalTimer rychly(50);
    platform::IntervalTimer pomaly(300);
    std::vector<std::pair<char, int64_t>> tiky;
    QObject::connect(&rychly, &platform::IntervalTimer::timeout, [&] { tiky.emplace_back('r', cas.now()); });
    QObject::connect(&pomaly, &platform::IntervalTimer::timeout, [&] {
        tiky.emplace_back('p', cas.now());
        rychly.stop(); // a handler may stop another timer
    });
    rychly.start();
    pomaly.start();
    cas.advanceMs(299);
    EXPECT_EQ(tiky.size(), 5u);
    cas.advanceMs(1);
    ASSERT_EQ(tiky.size(), 7u);
    EXPECT_EQ(tiky[5], std::make_pair('r', int64_t{300})); // made first, due at the same time
    EXPECT_EQ(tiky[6], std::make_pair('p', int64_t{300}));
    EXPECT_FALSE(rychly.isActive());
    cas.advanceMs(100);
    EXPECT_EQ(tiky.size(), 7u);

    rychly.start(); // counts afresh from now
    cas.advanceMs(49);
    EXPECT_EQ(tiky.size(), 7u);
    cas.advanceMs(1);
    EXPECT_EQ(tiky.size(), 8u);
}

TEST(IntervalTimer, RunsOnRealTimeWithoutTestTime) {
    platform::IntervalTimer casovac(5);
    int tiku = 0;
    QObject::connect(&casovac, &platform::IntervalTimer::timeout, [&] { ++tiku; });
    casovac.start();
    QElapsedTimer cekani;
    cekani.start();
    while (tiku < 2 && cekani.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(tiku, 2);
}

} // namespace
