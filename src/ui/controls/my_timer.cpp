/*
 * Turns five looks a second at the clock into one Tick per new HH:mm:ss text; the last text
 * survives switching off, so the first poll afterwards compares with it.
 */
#include "ui/controls/my_timer.h"

#include "platform/clock.h"
#include "platform/services.h"

MyTimer::MyTimer(QObject* parent) : QObject(parent) {
    m_timer1.setInterval(200);
    connect(&m_timer1, &QTimer::timeout, this, &MyTimer::poll);
}

void MyTimer::setMyEnabled(bool enabled) {
    m_enabled = enabled;
    if (enabled)
        m_timer1.start();
    else
        m_timer1.stop();
}

void MyTimer::poll() {
    if (!m_enabled)
        return;
    const QString text = platform::clock().now().time().toString(QStringLiteral("HH:mm:ss"));
    if (text == m_label1)
        return;
    m_label1 = text;
    Q_EMIT Tick();
}
