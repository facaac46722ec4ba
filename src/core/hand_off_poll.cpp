#include "core/hand_off_poll.h"

#include "core/main_hlavni.h"
#include "core/registry.h"

#include <QSet>

namespace {

const QString kAplikace = QStringLiteral("QZ4");
const QString kSekce = QStringLiteral("set");
const QString kKlic = QStringLiteral("command");

// The ids of the entries that this program has taken. An entry whose deletion failed stays in the store,
// and a poll of the other window may meet an entry still being acted on: neither is acted on again.
QSet<QString>& prevzate() {
    static QSet<QString> ids;
    return ids;
}

} // namespace

platform::SettingsStore::Written handOver(const QString& value) {
    platform::SettingsStore::Written ulozeno =
        platform::SettingsStore().append(kAplikace, kSekce, kKlic, value);
    ZapisChybuUlozeni(QStringLiteral("RegSave"), kAplikace, kSekce, kKlic, ulozeno);
    return ulozeno;
}

QList<platform::SettingsStore::QueueEntry> handedOver() {
    return platform::SettingsStore().queue(kAplikace, kSekce, kKlic);
}

HandOffPoll::HandOffPoll(QString traceObject, std::chrono::milliseconds interval, Action action)
    : m_traceObject(std::move(traceObject)), m_action(std::move(action)) {
    m_timer.setInterval(interval);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
}

void HandOffPoll::poll() {
    Main_hlavni::ZapisDoLogu(m_traceObject, QStringLiteral("timer"), QString());
    if (m_acting)
        return;
    m_acting = true;
    struct Done {
        bool& acting;
        ~Done() { acting = false; }
    } done{m_acting};
    // Read again after each action: starts that came meanwhile are at the end of the queue.
    for (bool dalsi = true; dalsi;) {
        dalsi = false;
        for (const platform::SettingsStore::QueueEntry& entry : handedOver()) {
            if (prevzate().contains(entry.id))
                continue;
            prevzate().insert(entry.id);
            if (!entry.value.isEmpty())
                m_action(entry);
            ZapisChybuUlozeni(QStringLiteral("RegDel"), kAplikace, kSekce, kKlic,
                              platform::SettingsStore().removeEntry(kAplikace, kSekce, kKlic, entry.id));
            dalsi = true;
            break;
        }
    }
}
