#include "platform/settings_store.h"

#include "platform/lock_file.h"
#include "platform/os_error.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// How long a change waits for other processes that hold the lock, and how often it looks again.
constexpr int kLockWaitMs = 5000;
constexpr int kLockPollMs = 5;

// A file descriptor closed when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Takes the store's lock: an empty file beside it, held with flock, so the system's own cause of a lock
// file that cannot be made (a full disk) reaches the user.
std::optional<QString> acquire(const QString& path, Descriptor& lock) {
    lock.fd = openLockFile(path + QStringLiteral(".lock"));
    if (lock.fd < 0)
        return osErrorCause(errno);
    QElapsedTimer waited;
    waited.start();
    while (lockRetrying(lock.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            return osErrorCause(errno);
        if (waited.hasExpired(kLockWaitMs))
            return QStringLiteral("soubor nastavení právě zapisuje jiný program");
        QThread::msleep(kLockPollMs);
    }
    return std::nullopt;
}

// The whole store: {application: {section: {key: value}}}. A missing file is an empty store. A damaged one
// (not a store, not a plain file, or far too large) reads empty and is moved aside when the next change is
// written. A file that cannot be read also reads empty, but with the cause: no change is written over it.
struct Loaded {
    QJsonObject root;
    bool damaged = false;
    std::optional<QString> failure;
};

Loaded unreadable(int errorNumber) {
    if (errorNumber == ENOENT)
        return {};
    return {QJsonObject(), false, osErrorCause(errorNumber)};
}

Loaded load(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // A FIFO or a device (also behind a link) is never opened: opening or reading it may never end.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return unreadable(errno);
    if (!S_ISREG(info.st_mode) || info.st_size > SettingsStore::kLargestFile)
        return {QJsonObject(), true, std::nullopt};
    // Not blocking and bounded even so, for what may take the file's place after the look above.
    const Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return unreadable(errno);
    QByteArray bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t read = ::read(file.fd, chunk, sizeof chunk);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return unreadable(errno);
        if (read == 0)
            break;
        bytes.append(chunk, read);
        if (bytes.size() > SettingsStore::kLargestFile)
            return {QJsonObject(), true, std::nullopt};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {QJsonObject(), true, std::nullopt};
    return {document.object(), false, std::nullopt};
}

// The bytes of the store as the file holds them, and whether the store reads a file of them.
QByteArray bytesOf(const QJsonObject& root) {
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool fits(const QByteArray& bytes) {
    return bytes.size() <= SettingsStore::kLargestFile;
}

// Reads, changes and writes the store while holding its lock. The change returns false to leave the
// file as it is.
SettingsStore::Written change(const QString& path, const std::function<bool(QJsonObject&)>& edit) {
    errno = 0;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {osErrorCause(errno != 0 ? errno : EACCES)};
    Descriptor lock;
    if (std::optional<QString> failure = acquire(path, lock))
        return {failure};
    Loaded loaded = load(path);
    if (loaded.failure)
        return {loaded.failure};
    if (!edit(loaded.root))
        return {};
    // A file larger than the store reads would read as damaged: the values waiting in it would be lost.
    const QByteArray bytes = bytesOf(loaded.root);
    if (!fits(bytes))
        return {QStringLiteral("soubor nastavení by byl větší, než program dokáže přečíst")};
    if (loaded.damaged) {
        // A link is moved, never what it points to; an earlier damaged file (or an empty folder) gives way.
        const QByteArray bad = QFile::encodeName(path + QStringLiteral(".bad"));
        ::remove(bad.constData());
        if (::rename(QFile::encodeName(path).constData(), bad.constData()) != 0)
            return {osErrorCause(errno)};
    }
    // A user may keep the settings file elsewhere and leave a link to it here.
    return {writeWhole(path, bytes, AtALink::TheFileItPointsTo)};
}

QJsonValue stored(const QJsonObject& root, const QString& application, const QString& section,
                  const QString& key) {
    return root.value(application).toObject().value(section).toObject().value(key);
}

void put(QJsonObject& root, const QString& application, const QString& section, const QString& key,
         const QJsonValue& value) {
    QJsonObject app = root.value(application).toObject();
    QJsonObject sec = app.value(section).toObject();
    sec.insert(key, value);
    app.insert(section, sec);
    root.insert(application, app);
}

std::optional<QString> lookup(const QJsonObject& root, const QString& application, const QString& section,
                              const QString& key) {
    const QJsonValue value = stored(root, application, section, key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Drops the key and any section or application left empty by it.
void erase(QJsonObject& root, const QString& application, const QString& section, const QString& key) {
    QJsonObject app = root.value(application).toObject();
    QJsonObject sec = app.value(section).toObject();
    sec.remove(key);
    if (sec.isEmpty())
        app.remove(section);
    else
        app.insert(section, sec);
    if (app.isEmpty())
        root.remove(application);
    else
        root.insert(application, app);
}

// The entries of a queue value; a single text, as a whole value or in the list, is one entry without an id.
QList<SettingsStore::QueueEntry> entriesOf(const QJsonValue& value) {
    if (value.isString())
        return {{QString(), value.toString()}};
    QList<SettingsStore::QueueEntry> entries;
    for (const QJsonValue& entry : value.toArray()) {
        if (entry.isString())
            entries.append({QString(), entry.toString()});
        else
            entries.append({entry.toObject().value(QStringLiteral("id")).toString(),
                            entry.toObject().value(QStringLiteral("value")).toString()});
    }
    return entries;
}

// Removes the entry at the index from the queue value, a single text being its one entry; the key goes
// with its last entry.
void drop(QJsonObject& root, const QString& application, const QString& section, const QString& key,
          const QJsonValue& value, qsizetype index) {
    QJsonArray entries;
    if (!value.isString()) {
        entries = value.toArray();
        entries.removeAt(index);
    }
    if (entries.isEmpty())
        erase(root, application, section, key);
    else
        put(root, application, section, key, entries);
}

QJsonArray arrayOf(const QList<SettingsStore::QueueEntry>& entries) {
    QJsonArray array;
    for (const SettingsStore::QueueEntry& entry : entries)
        array.append(QJsonObject{{QStringLiteral("id"), entry.id}, {QStringLiteral("value"), entry.value}});
    return array;
}

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The index of the first entry without an id of its own, or -1 when each has one.
qsizetype firstWithoutOwnId(const QList<SettingsStore::QueueEntry>& entries) {
    QSet<QString> ids;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].id.isEmpty() || ids.contains(entries[i].id))
            return i;
        ids.insert(entries[i].id);
    }
    return -1;
}

// The entries with a new id for each that has none of its own; the others, the values and the order stay.
QList<SettingsStore::QueueEntry> withOwnIds(QList<SettingsStore::QueueEntry> entries) {
    QSet<QString> ids;
    for (SettingsStore::QueueEntry& entry : entries) {
        if (entry.id.isEmpty() || ids.contains(entry.id))
            entry.id = newId();
        ids.insert(entry.id);
    }
    return entries;
}

} // namespace

SettingsStore::SettingsStore() : m_path(defaultFilePath()) {}

SettingsStore::SettingsStore(QString filePath) : m_path(std::move(filePath)) {}

QString SettingsStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarvenix/settings.json");
}

QString SettingsStore::value(const QString& application, const QString& section, const QString& key) const {
    // No lock for reading: a change replaces the file in one rename, so a reader sees the old or the new
    // file whole, never a mixture.
    return lookup(load(m_path).root, application, section, key).value_or(QString());
}

SettingsStore::Written SettingsStore::setValue(const QString& application, const QString& section,
                                               const QString& key, const QString& value) {
    // A value the store already holds is not written again: a write waits for the disk.
    if (stored(load(m_path).root, application, section, key) == QJsonValue(value))
        return {};
    return change(m_path, [&](QJsonObject& root) {
        put(root, application, section, key, value);
        return true;
    });
}

SettingsStore::Written SettingsStore::remove(const QString& application, const QString& section,
                                             const QString& key) {
    return change(m_path, [&](QJsonObject& root) {
        if (stored(root, application, section, key).isUndefined())
            return false;
        erase(root, application, section, key);
        return true;
    });
}

SettingsStore::Written SettingsStore::append(const QString& application, const QString& section,
                                             const QString& key, const QString& value) {
    // The entries that wait get their ids in the same change, so the size it is checked for counts them: a
    // queue that takes the new entry can always be acted on.
    return change(m_path, [&](QJsonObject& root) {
        put(root, application, section, key,
            arrayOf(withOwnIds(entriesOf(stored(root, application, section, key)))
                    << QueueEntry{newId(), value}));
        return true;
    });
}

QList<SettingsStore::QueueEntry> SettingsStore::queue(const QString& application, const QString& section,
                                                      const QString& key) const {
    return entriesOf(stored(load(m_path).root, application, section, key));
}

SettingsStore::Written SettingsStore::removeEntry(const QString& application, const QString& section,
                                                  const QString& key, const QString& id) {
    return change(m_path, [&](QJsonObject& root) {
        const QJsonValue value = stored(root, application, section, key);
        const QList<QueueEntry> entries = entriesOf(value);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].id != id)
                continue;
            drop(root, application, section, key, value, i);
            return true;
        }
        return false;
    });
}

bool SettingsStore::eachHasItsOwnId(const QList<QueueEntry>& entries) {
    return firstWithoutOwnId(entries) < 0;
}

SettingsStore::Given SettingsStore::giveEachItsOwnId(const QString& application, const QString& section,
                                                     const QString& key) {
    std::optional<QueueEntry> taken;
    const Written written = change(m_path, [&](QJsonObject& root) {
        const QJsonValue value = stored(root, application, section, key);
        const QList<QueueEntry> entries = entriesOf(value);
        const qsizetype first = firstWithoutOwnId(entries);
        if (first < 0)
            return false;
        QJsonObject given = root;
        put(given, application, section, key, arrayOf(withOwnIds(entries)));
        if (fits(bytesOf(given))) {
            root = given;
            return true;
        }
        drop(root, application, section, key, value, first);
        taken = QueueEntry{QString(), entries[first].value};
        return true;
    });
    return {written, written ? taken : std::nullopt};
}

} // namespace platform
