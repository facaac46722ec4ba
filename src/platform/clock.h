// The time of day as the program sees it; tests set it.
#pragma once

#include <QDateTime>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that shows a set time until it is set again or advanced.
class SetClock final : public Clock {
public:
    explicit SetClock(QDateTime time) : m_time(std::move(time)) {}
    QDateTime now() const override { return m_time; }
    void set(const QDateTime& time) { m_time = time; }
    void advanceMs(qint64 ms) { m_time = m_time.addMSecs(ms); }

private:
    QDateTime m_time;
};

} // namespace platform
