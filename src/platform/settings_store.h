// The per-user store of program settings outside the database: text values by application, section and
// key. Every call reads the file afresh, and every change is written whole under a lock, so several
// processes of the program see each other's values at once and a crash never leaves half a file.
#pragma once

#include <QString>

namespace platform {

class SettingsStore {
public:
    // The user's own store, in the platform's configuration folder.
    SettingsStore();
    explicit SettingsStore(QString filePath);

    // The stored value, or the empty text when there is none.
    QString value(const QString& application, const QString& section, const QString& key) const;
    // Stores a value, replacing an earlier one. False when the store could not be written.
    bool setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value);
    // Deletes a key. False when the store could not be written; an absent key is no failure.
    bool remove(const QString& application, const QString& section, const QString& key);
    // Deletes a key only when it still holds the expected value, in one step under the lock, so a value
    // that another process wrote meanwhile survives. True when the key was deleted.
    bool removeIfEqual(const QString& application, const QString& section, const QString& key,
                       const QString& expected);

    const QString& filePath() const { return m_path; }
    static QString defaultFilePath();

private:
    QString m_path;
};

} // namespace platform
