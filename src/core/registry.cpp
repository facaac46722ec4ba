/*
 * Reads, writes and deletes one stored value, addressed by the application, section and key set
 * beforehand. Saving and deleting return nothing: a failed change goes only to the trace, so
 * callers carry on unaware of it.
 */
#include "core/registry.h"

#include "core/main_hlavni.h"

void ZapisChybuUlozeni(const QString& procedura, const QString& appname, const QString& section,
                       const QString& key, const platform::SettingsStore::Written& zapis) {
    if (zapis)
        return;
    Main_hlavni::ZapisDoLogu(QStringLiteral("registry"), procedura,
                             QStringLiteral("CHYBA - nelze zapsat ") + appname + u'/' + section + u'/' + key +
                                 QStringLiteral(": ") + zapis.failure.value_or(QString()));
}

void registry::RegGet() {
    m_setting = platform::SettingsStore().value(m_appname, m_section, m_key);
}

void registry::RegSave() {
    ZapisChybuUlozeni(QStringLiteral("RegSave"), m_appname, m_section, m_key,
                      platform::SettingsStore().setValue(m_appname, m_section, m_key, m_setting));
}

void registry::RegDel() {
    RegGet();
    // A missing value and a stored empty text look the same here, so neither reaches the removal.
    if (m_setting.isEmpty())
        return;
    ZapisChybuUlozeni(QStringLiteral("RegDel"), m_appname, m_section, m_key,
                      platform::SettingsStore().remove(m_appname, m_section, m_key));
}
