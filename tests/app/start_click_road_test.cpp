// "Spustit" of the test preview clicked again and again by a real process on a real X server with a
// window manager, while the machine is busy: each test-type chooser belongs to the frame and stays above it
// when the frame is raised, so it never hides behind the frame that it blocks.
#include "core/c_user.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/child_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using testsupport::StagedProgram;

// Long enough for a loaded machine; reached only when the server or the manager never comes up.
constexpr int kDeadlineMs = 60000;

bool xprop(const QString& display, const QStringList& arguments, QString* answer = nullptr) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), QStringList{QStringLiteral("-display"), display} + arguments);
    if (!xprop.waitForFinished(kDeadlineMs) || xprop.exitCode() != 0)
        return false;
    if (answer)
        *answer = QString::fromLatin1(xprop.readAllStandardOutput());
    return true;
}

bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > kDeadlineMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// An X server of its own (Xvfb) on a free display, with openbox managing its windows.
class XServer {
public:
    XServer() {
        for (const char* program : {"Xvfb", "openbox", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                return;
        for (int n = 90; n < 190 && m_display.isEmpty(); ++n)
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
                !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                m_display = QStringLiteral(":%1").arg(n);
        m_server.start(QStringLiteral("Xvfb"), {m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("1366x900x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (!waitFor([this] { return xprop(m_display, {QStringLiteral("-root")}); }))
            return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        m_manager.setProcessEnvironment(environment);
        m_manager.start(QStringLiteral("openbox"), {});
        m_ready = waitFor([this] {
            QString answer;
            return xprop(m_display, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                         &answer) &&
                   answer.contains(u'#');
        });
    }
    ~XServer() {
        for (QProcess* process : {&m_manager, &m_server}) {
            process->terminate();
            if (!process->waitForFinished(kDeadlineMs))
                process->kill();
        }
    }
    bool ready() const { return m_ready; }
    const QString& display() const { return m_display; }

private:
    QString m_display;
    QProcess m_server;
    QProcess m_manager;
    bool m_ready = false;
};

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
        GTEST_SKIP() << "needs Xvfb, openbox and xprop";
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
        run = staged.run({},
                         {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=") + x.display(),
                          QStringLiteral("TARVENIX_DRIVE_LOGIN=999"), QStringLiteral("TARVENIX_MSGBOX_ANSWERS="),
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
