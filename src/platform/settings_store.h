// The per-user store of program settings outside the database: text values by application, section and
// key. Every call reads the file afresh, and every change is written whole under a lock, so several
// processes of the program see each other's values at once and a crash never leaves half a file.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace platform {

class SettingsStore {
public:
    // The user's own store, in the platform's configuration folder.
    SettingsStore();
    explicit SettingsStore(QString filePath);

    // Far more than the store ever holds (a path and a short queue). A larger file is not the program's: it
    // is never read whole, as every call reads the file afresh and the hand-off poll twice a second; and no
    // change makes the file larger, so nothing is written that the store would not read.
    static constexpr qsizetype kLargestFile = 1024 * 1024;

    // How a change ended: true when the store holds it, else false with the Czech cause (os_error.h, or that
    // the file would be larger than the store reads). A change that is not written leaves the file as it was.
    struct Written {
        std::optional<QString> failure;
        explicit operator bool() const { return !failure; }
    };

    // The stored value, or the empty text when there is none or the file cannot be read (then every change
    // fails with the cause and leaves the file as it was).
    QString value(const QString& application, const QString& section, const QString& key) const;
    // Stores a value, replacing an earlier one.
    Written setValue(const QString& application, const QString& section, const QString& key,
                     const QString& value);
    // Deletes a key; an absent key is no failure.
    Written remove(const QString& application, const QString& section, const QString& key);

    // A queue of values under one key, which several processes append to: each entry has an id of its
    // own, so equal values stay apart and an entry is removed by its id alone.
    struct QueueEntry {
        QString id;
        QString value;
    };
    // Appends a value at the end of the queue, giving each waiting entry an id of its own in the same change.
    Written append(const QString& application, const QString& section, const QString& key,
                   const QString& value);
    // The entries in the order they were appended. A key that holds a single text is one entry with an
    // empty id.
    QList<QueueEntry> queue(const QString& application, const QString& section, const QString& key) const;
    // Deletes the entry of that id; the key goes with its last entry. An entry that is gone already is no
    // failure.
    Written removeEntry(const QString& application, const QString& section, const QString& key,
                        const QString& id);
    // An entry has an id of its own when its id is not empty and no earlier entry holds it. Entries that
    // another program or an edit left without one cannot be told apart from the others by their ids.
    static bool eachHasItsOwnId(const QList<QueueEntry>& entries);
    // What giving the ids did: whether the store holds the change, and the entry taken out instead.
    struct Given {
        Written written;
        std::optional<QueueEntry> taken;
    };
    // Gives each entry without an id of its own a new one; the others, the values and the order stay. When
    // the ids would make the file larger than the store reads, the first entry without one is taken out of
    // the queue instead and given back without an id: nothing could tell it from its equals in the queue, so
    // it is acted on by whoever took it, once, and the room it leaves lets the others have their ids in time.
    Given giveEachItsOwnId(const QString& application, const QString& section, const QString& key);

    const QString& filePath() const { return m_path; }
    static QString defaultFilePath();

private:
    QString m_path;
};

} // namespace platform
