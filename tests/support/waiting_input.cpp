/*
 * Puts key, mouse, wheel and close events into Qt's window system queue and checks when they take
 * effect. Each zarad queues one round for a window that writes down what reaches it, remembers how
 * long that list was, and starts a timer that shows whether events ran. The check for inside a
 * step looks only at what came after the last round was queued; the check for afterwards runs
 * events and compares the whole list with all rounds queued so far.
 */
#include "support/waiting_input.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace testsupport {

// Stays open through a close, so that the next round finds it.
class CekajiciVstup::Svedek final : public QWidget {
public:
    // Qt::Window keeps it a top-level window even with a parent, and show() gives it the window
    // handle that zarad needs. CekajiciVstup owns it through a unique_ptr, so it has to go before
    // the parent, which would delete its child too.
    explicit Svedek(QWidget* rodic) : QWidget(rodic, Qt::Window) {
        setObjectName(QStringLiteral("CekajiciVstupSvedek"));
        setGeometry(40, 40, 120, 80);
        show();
    }
    QStringList prislo;

protected:
    // Only the key's press and the mouse's release are noted, so the six events of a round leave
    // four entries.
    void keyPressEvent(QKeyEvent*) override { prislo << QStringLiteral("key"); }
    void mouseReleaseEvent(QMouseEvent*) override { prislo << QStringLiteral("click"); }
    void wheelEvent(QWheelEvent*) override { prislo << QStringLiteral("wheel"); }
    void closeEvent(QCloseEvent* event) override {
        prislo << QStringLiteral("close");
        event->ignore();
    }
};

void zaradKlavesy(const QWidget& okno, std::initializer_list<Qt::Key> klavesy) {
    using Fronta = QWindowSystemInterface::AsynchronousDelivery;
    QWindow* w = okno.window()->windowHandle();
    ASSERT_NE(w, nullptr);
    // Far beyond the times Qt gives the events of a test, which count from the start of the program.
    static ulong cas = ulong{1} << 41;
    for (const Qt::Key klavesa : klavesy) {
        // The first key is pressed at 40 and released at 50 past the start value, the second at 90
        // and 100. The clock is static, so times keep rising over later calls.
        QWindowSystemInterface::handleKeyEvent<Fronta>(w, cas += 40, QEvent::KeyPress, klavesa,
                                                       Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<Fronta>(w, cas += 10, QEvent::KeyRelease, klavesa,
                                                       Qt::NoModifier);
    }
}

CekajiciVstup::CekajiciVstup(QWidget* rodic) : m_svedek(std::make_unique<Svedek>(rodic)) {}

CekajiciVstup::~CekajiciVstup() = default;

QStringList CekajiciVstup::jedno() {
    return {QStringLiteral("key"), QStringLiteral("click"), QStringLiteral("wheel"), QStringLiteral("close")};
}

const QStringList& CekajiciVstup::prislo() const {
    return m_svedek->prislo;
}

void CekajiciVstup::zarad() {
    using Fronta = QWindowSystemInterface::AsynchronousDelivery;
    QWindow* okno = m_svedek->windowHandle();
    ASSERT_NE(okno, nullptr);
    QWindowSystemInterface::handleKeyEvent<Fronta>(okno, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<Fronta>(okno, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    const QPointF misto(10, 10);
    const QPointF naObrazovce = okno->mapToGlobal(misto.toPoint());
    QWindowSystemInterface::handleMouseEvent<Fronta>(okno, misto, naObrazovce, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Fronta>(okno, misto, naObrazovce, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
    // The wheel has no choice of delivery; by default the platform's events go through the queue.
    QWindowSystemInterface::handleWheelEvent(okno, misto, naObrazovce, QPoint(), QPoint(0, 120));
    QWindowSystemInterface::handleCloseEvent<Fronta>(okno);
    ++m_zarazeno;
    // With one round already delivered this is 4, so the check inside the step starts at the fifth
    // entry.
    m_prisloPredtim = prislo().size();
    m_probehlo = false;
    QTimer::singleShot(0, m_svedek.get(), [this] { m_probehlo = true; });
}

void CekajiciVstup::overBehemKroku(const char* misto) const {
    // Without this check, a step that runs no events would pass the next one without showing
    // anything.
    EXPECT_TRUE(m_probehlo) << misto << ": the step let no pending events run";
    EXPECT_EQ(prislo().mid(m_prisloPredtim), QStringList())
        << misto << ": input that waited acted inside the step";
}

void CekajiciVstup::overPoKroku(const char* misto) const {
    QStringList vse;
    for (int i = 0; i < m_zarazeno; ++i)
        vse += jedno();
    QElapsedTimer cas;
    cas.start();
    // Two rounds wait for 8 entries. After 60 seconds the loop gives up, and the comparison below
    // reports what is missing.
    while (prislo().size() < vse.size() && cas.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(prislo(), vse) << misto << ": the input that waited acts after the step, whole and in order";
}

} // namespace testsupport
