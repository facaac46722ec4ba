// The tests' own X server: Xvfb, openbox and xdotool as separate processes.
#include "support/x_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace testsupport {

namespace {

// Long enough for a loaded machine; reached only when the server or the manager never comes up.
constexpr int kDeadlineMs = 60000;
constexpr int kManagerAttempts = 3;

bool runTool(const QString& tool, const QString& display, const QStringList& arguments, QString* answer) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(kDeadlineMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (answer)
        *answer = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}

bool waitUntilFor(const std::function<bool()>& condition, int deadlineMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > deadlineMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace

bool waitUntil(const std::function<bool()>& condition) {
    return waitUntilFor(condition, kDeadlineMs);
}

XServer::XServer(const QString& layout) {
    QStringList programs{QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xprop"),
                         QStringLiteral("xdotool")};
    if (!layout.isEmpty())
        programs << QStringLiteral("setxkbmap");
    for (const QString& program : programs)
        if (QStandardPaths::findExecutable(program).isEmpty())
            return;
    // Tests running side by side may pick the same free number: the server that loses the race ends at
    // once, and the other server's lock names the winner, so the loser tries the next number.
    for (int n = 90; n < 190 && m_display.isEmpty(); ++n) {
        const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(n);
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(lock))
            continue;
        const QString display = QStringLiteral(":%1").arg(n);
        // A held key repeats as many users set it (xset r rate 300 30): after 300 ms, 30 times a second.
        m_server.start(QStringLiteral("Xvfb"),
                       {display, QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1366x900x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-ardelay"), QStringLiteral("300"), QStringLiteral("-arinterval"),
                        QStringLiteral("33")});
        const auto ours = [&] {
            QFile file(lock);
            return file.open(QIODevice::ReadOnly) &&
                   file.readAll().trimmed().toLongLong() == m_server.processId() &&
                   runTool(QStringLiteral("xprop"), display, {QStringLiteral("-root")}, nullptr);
        };
        const auto ended = [&] {
            m_server.waitForFinished(0);
            return m_server.state() == QProcess::NotRunning;
        };
        if (!waitUntil([&] { return ended() || ours(); }))
            return;
        if (ended())
            continue;
        m_display = display;
    }
    if (m_display.isEmpty())
        return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    m_manager.setProcessEnvironment(environment);
    // Now and then, on a loaded machine with many servers starting at once, the manager never takes the
    // screen; it is started again, within the same deadline in all.
    const auto managed = [this] {
        QString answer;
        return xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, &answer) &&
               answer.contains(u'#');
    };
    for (int attempt = 0; attempt < kManagerAttempts && !m_ready; ++attempt) {
        if (attempt > 0) {
            m_manager.kill();
            m_manager.waitForFinished(kDeadlineMs);
        }
        m_manager.start(QStringLiteral("openbox"), {});
        m_ready = waitUntilFor(managed, kDeadlineMs / kManagerAttempts);
    }
    // Only once the manager holds the server open: a server that its last client leaves starts afresh, with
    // its own keyboard.
    if (m_ready && !layout.isEmpty())
        m_ready =
            runTool(QStringLiteral("setxkbmap"), m_display, {QStringLiteral("-layout"), layout}, nullptr);
}

XServer::~XServer() {
    for (QProcess* process : {&m_manager, &m_server}) {
        process->terminate();
        if (!process->waitForFinished(kDeadlineMs))
            process->kill();
    }
}

QStringList XServer::environment() const {
    return {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=") + m_display};
}

bool XServer::xprop(const QStringList& arguments, QString* answer) const {
    return runTool(QStringLiteral("xprop"), m_display, arguments, answer);
}

bool XServer::xdotool(const QStringList& arguments, QString* answer) const {
    return runTool(QStringLiteral("xdotool"), m_display, arguments, answer);
}

} // namespace testsupport
