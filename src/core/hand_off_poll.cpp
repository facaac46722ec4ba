#include "core/hand_off_poll.h"

#include "core/main_hlavni.h"
#include "core/registry.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace {

const QString kAplikace = QStringLiteral("QZ4");
const QString kSekce = QStringLiteral("set");
const QString kKlic = QStringLiteral("command");

// What this program has done with the entries it took, by their ids. An entry whose removal failed stays in
// the store, and a poll of the other window may meet an entry still being acted on: neither is acted on
// again. The first is removed by a later poll; the second by the poll that acts on it.
enum class Prevzeti { Probiha, Hotovo };

QHash<QString, Prevzeti>& prevzate() {
    static QHash<QString, Prevzeti> ids;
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

namespace {

// The waiting entries, each with an id of its own, as they are acted on and removed by their ids: entries
// that an earlier program or an edit left without one get it first, under the store's lock. When the ids do
// not fit in the store, the first entry without one is taken out of the queue instead: it is the only entry
// given, without an id. Nothing while neither can be written.
struct Cekajici {
    QList<platform::SettingsStore::QueueEntry> sIdy;
    std::optional<platform::SettingsStore::QueueEntry> vzata;
};

std::optional<Cekajici> cekajici() {
    QList<platform::SettingsStore::QueueEntry> entries = handedOver();
    if (platform::SettingsStore::eachHasItsOwnId(entries))
        return Cekajici{entries, std::nullopt};
    const platform::SettingsStore::Given dano =
        platform::SettingsStore().giveEachItsOwnId(kAplikace, kSekce, kKlic);
    ZapisChybuUlozeni(QStringLiteral("RegSave"), kAplikace, kSekce, kKlic, dano.written);
    if (!dano.written)
        return std::nullopt;
    if (dano.taken)
        return Cekajici{{}, dano.taken};
    entries = handedOver();
    if (!platform::SettingsStore::eachHasItsOwnId(entries))
        return std::nullopt;
    return Cekajici{entries, std::nullopt};
}

} // namespace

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
    // Each entry is tried once a poll, so a removal that keeps failing waits for the next poll. Read again
    // after each action: starts that came meanwhile are at the end of the queue.
    QSet<QString> zkousene;
    for (bool dalsi = true; dalsi;) {
        dalsi = false;
        const std::optional<Cekajici> ceka = cekajici();
        if (!ceka)
            return;
        // Out of the queue before its action, so no other poll meets it. Without an id no mark in the
        // database could keep it from a second import, so a program killed while acting on it loses this
        // one hand-off instead of importing it twice.
        if (ceka->vzata) {
            if (!ceka->vzata->value.isEmpty())
                m_action(*ceka->vzata);
            dalsi = true;
            continue;
        }
        for (const platform::SettingsStore::QueueEntry& entry : ceka->sIdy) {
            const auto prevzeti = prevzate().constFind(entry.id);
            const bool nove = prevzeti == prevzate().cend();
            if (zkousene.contains(entry.id) || (!nove && *prevzeti == Prevzeti::Probiha))
                continue;
            zkousene.insert(entry.id);
            if (nove) {
                prevzate().insert(entry.id, Prevzeti::Probiha);
                if (!entry.value.isEmpty())
                    m_action(entry);
                prevzate().insert(entry.id, Prevzeti::Hotovo);
            }
            ZapisChybuUlozeni(QStringLiteral("RegDel"), kAplikace, kSekce, kKlic,
                              platform::SettingsStore().removeEntry(kAplikace, kSekce, kKlic, entry.id));
            dalsi = true;
            break;
        }
    }
}
