#include "platform/settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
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

bool store(const QString& path, const QJsonObject& root) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return file.write(bytes) == bytes.size() && file.commit();
}

// Reads, changes and writes the store while holding its lock. The change returns false to leave the
// file as it is.
bool change(const QString& path, const std::function<bool(QJsonObject&)>& edit) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!acquire(lock))
        return false;
    Loaded loaded = load(path);
    if (!edit(loaded.root))
        return true;
    if (loaded.damaged) {
        QFile::remove(path + QStringLiteral(".bad"));
        QFile::rename(path, path + QStringLiteral(".bad"));
    }
    return store(path, loaded.root);
}

std::optional<QString> lookup(const QJsonObject& root, const QString& application, const QString& section,
                              const QString& key) {
    const QJsonValue value = root.value(application).toObject().value(section).toObject().value(key);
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

bool SettingsStore::setValue(const QString& application, const QString& section, const QString& key,
                             const QString& value) {
    return change(m_path, [&](QJsonObject& root) {
        QJsonObject app = root.value(application).toObject();
        QJsonObject sec = app.value(section).toObject();
        sec.insert(key, value);
        app.insert(section, sec);
        root.insert(application, app);
        return true;
    });
}

bool SettingsStore::remove(const QString& application, const QString& section, const QString& key) {
    return change(m_path, [&](QJsonObject& root) {
        if (!lookup(root, application, section, key))
            return false;
        erase(root, application, section, key);
        return true;
    });
}

bool SettingsStore::removeIfEqual(const QString& application, const QString& section, const QString& key,
                                  const QString& expected) {
    bool removed = false;
    const bool written = change(m_path, [&](QJsonObject& root) {
        if (lookup(root, application, section, key) != expected)
            return false;
        erase(root, application, section, key);
        removed = true;
        return true;
    });
    return written && removed;
}

} // namespace platform
