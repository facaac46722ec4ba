/*
 * Runs repeating timers either on a QTimer or on a clock moved by hand. Each timer enters itself
 * in g_timers; while g_manual is set, start() notes a due time instead of starting the QTimer, and
 * advanceMs fires the ticks. Creating or destroying a ManualTimers moves the active timers from
 * one clock to the other.
 */
#include "platform/interval_timer.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

ManualTimers* g_manual = nullptr;
std::vector<IntervalTimer*> g_timers; // every live timer, for ManualTimers to walk

} // namespace

IntervalTimer::IntervalTimer(int intervalMs, QObject* parent) : QObject(parent), m_interval(intervalMs) {
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &IntervalTimer::fire);
    g_timers.push_back(this);
}

IntervalTimer::~IntervalTimer() {
    g_timers.erase(std::remove(g_timers.begin(), g_timers.end(), this), g_timers.end());
}

void IntervalTimer::setInterval(int intervalMs) {
    m_interval = intervalMs;
    m_timer.setInterval(intervalMs);
}

void IntervalTimer::start() {
    m_active = true;
    if (g_manual)
        m_due = g_manual->m_now + std::max(m_interval, 1);
    else
        m_timer.start();
}

void IntervalTimer::stop() {
    m_active = false;
    m_timer.stop();
}

void IntervalTimer::fire() {
    if (m_active)
        Q_EMIT timeout();
}

ManualTimers::ManualTimers() {
    g_manual = this;
    for (IntervalTimer* t : g_timers)
        if (t->m_active) {
            t->m_timer.stop();
            t->m_due = m_now + std::max(t->m_interval, 1);
        }
}

ManualTimers::~ManualTimers() {
    g_manual = nullptr;
    for (IntervalTimer* t : g_timers)
        if (t->m_active)
            t->m_timer.start();
}

// From time 0, advancing 250 with an interval of 100 fires at 100 and 200 and leaves the clock at
// 250.
void ManualTimers::advanceMs(int64_t ms) {
    const int64_t end = m_now + ms;
    for (;;) {
        IntervalTimer* next = nullptr;
        // The strict comparison of due times lets the timer created first go first when two fall
        // due together.
        for (IntervalTimer* t : g_timers)
            if (t->m_active && t->m_due <= end && (!next || t->m_due < next->m_due))
                next = t;
        if (!next)
            break;
        m_now = next->m_due;
        // Moved on before firing, so a start() in the handler has the last word; the step of at
        // least 1 lets the loop end even with an interval of 0.
        next->m_due += std::max(next->m_interval, 1);
        next->fire(); // a handler may stop or restart any timer; the next pass looks afresh
    }
    m_now = end;
}

} // namespace platform
