// The hand-off between instances: a second start of the program appends its command line to a queue in
// the settings store ("QZ4", "set", "command"), and the running instance's windows poll the queue and act
// on its entries in order. Each window that polls owns one poll; the action is its own.
#pragma once

#include "platform/settings_store.h"

#include <QList>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

class HandOffPoll {
public:
    // Given the whole entry: its value, and its id, which stays the same until the entry is removed.
    using Action = std::function<void(const platform::SettingsStore::QueueEntry& entry)>;

    // Each poll writes the trace line (traceObject, "timer", "") and acts on the waiting entries.
    HandOffPoll(QString traceObject, std::chrono::milliseconds interval, Action action);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

    // One poll: acts on every waiting entry in the order the starts appended them, deleting each after
    // its action. An entry that a poll of this program has taken (another window's poll may be acting on
    // it under a modal box) is never acted on again; once acted on, it is removed again if it is still
    // there. While an action of this poll runs (a modal box keeps timers firing) further polls of it do
    // nothing. An entry that cannot get an id of its own, as the store would outgrow its limit, is taken out
    // of the queue and then acted on, with an empty id.
    void poll();

private:
    QString m_traceObject;
    Action m_action;
    QTimer m_timer;
    bool m_acting = false;
};

// Appends a command line to the hand-off queue; false, with the cause, when the store could not be written.
platform::SettingsStore::Written handOver(const QString& value);
// The entries waiting in the hand-off queue, oldest first.
QList<platform::SettingsStore::QueueEntry> handedOver();
