// A repeating timer of the user-interface thread, as the timer controls of the drawn controls need it. In
// the program it runs on real time; a test installs ManualTimers and moves the time on itself, so the
// controls' repeats and delays can be checked without waiting.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

namespace platform {

class IntervalTimer : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(int intervalMs, QObject* parent = nullptr);
    ~IntervalTimer() override;

    int interval() const { return m_interval; }
    void setInterval(int intervalMs);
    bool isActive() const { return m_active; }
    // Starts counting afresh; the first tick comes one interval later.
    void start();
    void stop();

Q_SIGNALS:
    void timeout();

private:
    friend class ManualTimers;
    void fire();

    int m_interval;
    bool m_active = false;
    int64_t m_due = 0; // under ManualTimers: the time of the next tick
    QTimer m_timer;
};

// While it lives, every IntervalTimer ticks only when the test advances the time.
class ManualTimers {
public:
    ManualTimers();
    ~ManualTimers();
    ManualTimers(const ManualTimers&) = delete;
    ManualTimers& operator=(const ManualTimers&) = delete;

    // Runs the ticks that fall due within the next `ms` milliseconds, in order of time.
    void advanceMs(int64_t ms);
    int64_t now() const { return m_now; }

private:
    friend class IntervalTimer;
    int64_t m_now = 0;
};

} // namespace platform
