// The tests' own X servers, started side by side as parallel tests start them: each gets a display of its
// own, so the keys one test presses never reach another test's program.
#include "support/x_server.h"

#include <gtest/gtest.h>
#include <latch>
#include <thread>
#include <vector>

namespace {

TEST(TestXServer, ServersStartedTogetherEachHaveTheirOwnDisplay) {
    constexpr int kServers = 3;
    QString displays[kServers];
    bool ready[kServers] = {};
    std::latch started(kServers);
    std::latch compared(1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kServers; ++i)
        threads.emplace_back([&, i] {
            const testsupport::XServer x;
            displays[i] = x.display();
            ready[i] = x.ready();
            started.count_down();
            compared.wait();
        });
    started.wait();
    const bool all = ready[0] && ready[1] && ready[2];
    if (all) {
        EXPECT_NE(displays[0], displays[1]);
        EXPECT_NE(displays[0], displays[2]);
        EXPECT_NE(displays[1], displays[2]);
    }
    compared.count_down();
    for (std::thread& thread : threads)
        thread.join();
    if (!all)
        GTEST_SKIP() << "needs Xvfb, openbox, xprop and xdotool";
}

} // namespace
