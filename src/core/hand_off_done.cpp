/*
 * Keeps the marks in table predani in step with the hand-off queue: marking an entry first drops
 * the marks whose ids have left the queue.
 */
#include "core/hand_off_done.h"

#include "core/hand_off_poll.h"
#include "platform/database/connection.h"

#include <QSet>

void markHandOffDone(platform::db::Connection& db, const QString& id) {
    QSet<QString> queued;
    for (const platform::SettingsStore::QueueEntry& entry : handedOver())
        queued.insert(entry.id);
    // Ids are collected first and deleted afterwards, so the table does not change under the open
    // cursor.
    QStringList gone;
    for (platform::db::Cursor rows = db.query(QStringLiteral("SELECT id FROM predani")); !rows.eof();
         rows.moveNext())
        if (!queued.contains(rows.field(0).toString()))
            gone << rows.field(0).toString();
    for (const QString& old : gone)
        db.execute(QStringLiteral("DELETE FROM predani WHERE id = ?"), {old});
    // Marking the same id twice leaves one row.
    db.execute(QStringLiteral("INSERT OR IGNORE INTO predani (id) VALUES (?)"), {id});
}

bool handOffDone(platform::db::Connection& db, const QString& id) {
    // An entry without an id can't be recognised again, so it never counts as done.
    return !id.isEmpty() &&
           !db.scalar(QStringLiteral("SELECT 1 FROM predani WHERE id = ?"), {id}).isNull();
}
