// "Spustit" of the test preview clicked again and again by a real process on a real X server with a
// window manager, while the machine is busy: each test-type chooser belongs to the frame and stays above it
// when the frame is raised, so it never hides behind the frame that it blocks.
#include "core/c_user.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/child_process.h"
#include "support/x_server.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using testsupport::StagedProgram;
using testsupport::XServer;

// Busy threads on every core for as long as the object lives.
class Load {
public:
    Load() {
        for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~Load() {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

TEST(StartClickProcess, EveryChooserBelongsToTheFrameAndStaysAboveItWhenTheFrameIsRaised) {
    const XServer x;
    if (!x.ready())
        GTEST_SKIP() << "needs Xvfb, openbox, xprop and xdotool";
    StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
    staged.addDeliveredData();
    {
        platform::db::Connection db;
        db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        // The preview before a test, the chooser before a type, page 0 to start on.
        for (const auto& [setting, value] : {std::pair{1, "True"}, {2, "True"}, {10, "0"}}) {
            db.execute(QStringLiteral("DELETE FROM user_set WHERE user=? AND promena=?"),
                       {C_User::kVychoziUzivatel, QString::number(setting)});
            db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                         {C_User::kVychoziUzivatel, QString::number(setting), QString::fromUtf8(value)});
        }
    }
    constexpr int kKliku = 6;
    testsupport::ChildResult run;
    {
        const Load load;
        run = staged.run(
            {},
            x.environment() +
                QStringList{QStringLiteral("TARVENIX_DRIVE_LOGIN=999"),
                            QStringLiteral("TARVENIX_MSGBOX_ANSWERS="),
                            QStringLiteral("TARVENIX_DRIVE=restore;start;startraise:%1;end").arg(kKliku)},
            600000);
    }
    ASSERT_TRUE(run.finished) << run.out.toStdString();
    const QStringList choosers = testsupport::outputLines(run, QStringLiteral("CHOOSERSTACK"));
    ASSERT_EQ(choosers.size(), kKliku) << run.out.toStdString() << run.err.toStdString();
    for (const QString& chooser : choosers)
        EXPECT_EQ(chooser, QStringLiteral("CHOOSERSTACK|owner|above"));
}

} // namespace
