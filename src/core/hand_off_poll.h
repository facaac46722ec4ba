// The poll of the hand-off value ("QZ4", "set", "command") by which a second start of the program passes
// its command line to the running instance. The windows that poll it own one each; the action is theirs.
#pragma once

#include "core/registry.h"

#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

class HandOffPoll {
public:
    using Action = std::function<void(const QString& value)>;

    // Each poll writes the trace line (traceObject, "timer", "") and acts on a non-empty value.
    HandOffPoll(QString traceObject, std::chrono::milliseconds interval, Action action);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

    // One poll: reads the value; when it is not empty, acts on it and then deletes it, unless another
    // start has written a different value meanwhile, which the next poll takes. While an action runs
    // (a modal box keeps timers firing) further polls do nothing, so a value is acted on once.
    void poll();

private:
    QString m_traceObject;
    Action m_action;
    QTimer m_timer;
    bool m_acting = false;
};

// The hand-off value: "QZ4", "set", "command". A second start saves its command line into it.
registry handOffValue();
