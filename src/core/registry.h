// One value of the per-user settings store outside the database, named by application, section and key,
// such as the program's path. Create one where a value is needed. (The hand-off between instances is a
// queue of its own: core/hand_off_poll.h.)
#pragma once

#include "platform/settings_store.h"

#include <QString>

class registry {
public:
    const QString& Appname() const { return m_appname; }
    void Appname(QString appname) { m_appname = std::move(appname); }
    const QString& Section() const { return m_section; }
    void Section(QString section) { m_section = std::move(section); }
    const QString& Key() const { return m_key; }
    void Key(QString key) { m_key = std::move(key); }
    const QString& Setting() const { return m_setting; }
    void Setting(QString setting) { m_setting = std::move(setting); }

    // Setting becomes the stored value, or the empty text when there is none.
    void RegGet();
    // Stores Setting, replacing an earlier value.
    void RegSave();
    // Reads the value first; deletes it only when it is not empty. Setting keeps the value read.
    void RegDel();

private:
    QString m_appname;
    QString m_section;
    QString m_key;
    QString m_setting;
};

// A change of the store that was not written loses its value: the trace tells which value and why ("CHYBA -
// nelze zapsat QZ4/set/command: <cause>"). Nothing when the change was written.
void ZapisChybuUlozeni(const QString& procedura, const QString& appname, const QString& section,
                       const QString& key, const platform::SettingsStore::Written& zapis);
