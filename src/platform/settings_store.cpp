#include "platform/settings_store.h"

#include "platform/os_error.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>
#include <cerrno>
#include <functional>
#include <optional>

namespace platform {
namespace {

// How long a change waits for other processes that hold the lock, and how often it looks again. Qt's own
// wait doubles its sleep up to seconds, so a writer queued behind a few others could sleep past a lock
// that was long free and give up.
constexpr int kLockWaitMs = 5000;
constexpr int kLockPollMs = 5;

bool acquire(QLockFile& lock) {
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || waited.hasExpired(kLockWaitMs))
            return false;
        QThread::msleep(kLockPollMs);
    }
    return true;
}

// The whole store: {application: {section: {key: value}}}. A missing file is an empty store; a damaged
// one is moved aside when the next change is written, and the program goes on without its values.
struct Loaded {
    QJsonObject root;
    bool damaged = false;
};

Loaded load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {QJsonObject(), true};
    return {document.object(), false};
}

// Why the lock could not be had, read at once after it failed.
QString lockFailure(const QLockFile& lock) {
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("soubor nastavení právě zapisuje jiný program");
    case QLockFile::PermissionError:
        return osErrorCause(EACCES);
    default:
        // The lock file could not be made or written whole: the system said why.
        return osErrorCause(errno != 0 ? errno : EIO);
    }
}

// Reads, changes and writes the store while holding its lock. The change returns false to leave the
// file as it is.
SettingsStore::Written change(const QString& path, const std::function<bool(QJsonObject&)>& edit) {
    errno = 0;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {osErrorCause(errno != 0 ? errno : EACCES)};
    QLockFile lock(path + QStringLiteral(".lock"));
    errno = 0;
    if (!acquire(lock))
        return {lockFailure(lock)};
    Loaded loaded = load(path);
    if (!edit(loaded.root))
        return {};
    if (loaded.damaged) {
        QFile::remove(path + QStringLiteral(".bad"));
        QFile::rename(path, path + QStringLiteral(".bad"));
    }
    return {writeWhole(path, QJsonDocument(loaded.root).toJson(QJsonDocument::Indented))};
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

// The entries of a queue value; a single text is one entry without an id.
QList<SettingsStore::QueueEntry> entriesOf(const QJsonValue& value) {
    if (value.isString())
        return {{QString(), value.toString()}};
    QList<SettingsStore::QueueEntry> entries;
    for (const QJsonValue& entry : value.toArray())
        entries.append({entry.toObject().value(QStringLiteral("id")).toString(),
                        entry.toObject().value(QStringLiteral("value")).toString()});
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
    return change(m_path, [&](QJsonObject& root) {
        QJsonArray entries;
        for (const QueueEntry& entry : entriesOf(stored(root, application, section, key)))
            entries.append(
                QJsonObject{{QStringLiteral("id"), entry.id}, {QStringLiteral("value"), entry.value}});
        entries.append(QJsonObject{{QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                   {QStringLiteral("value"), value}});
        put(root, application, section, key, entries);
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
        if (value.isString()) {
            if (!id.isEmpty())
                return false;
            erase(root, application, section, key);
            return true;
        }
        QJsonArray entries = value.toArray();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].toObject().value(QStringLiteral("id")).toString() != id)
                continue;
            entries.removeAt(i);
            if (entries.isEmpty())
                erase(root, application, section, key);
            else
                put(root, application, section, key, entries);
            return true;
        }
        return false;
    });
}

} // namespace platform
