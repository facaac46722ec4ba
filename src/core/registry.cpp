#include "core/registry.h"

#include "core/main_hlavni.h"
#include "platform/settings_store.h"

namespace {
// A store that cannot be written loses the value; the trace tells why a hand-off went missing.
void ZapisChybu(const registry& r, const QString& procedura, const platform::SettingsStore::Written& zapis) {
    if (zapis)
        return;
    Main_hlavni::ZapisDoLogu(QStringLiteral("registry"), procedura,
                             QStringLiteral("CHYBA - nelze zapsat ") + r.Appname() + u'/' + r.Section() +
                                 u'/' + r.Key() + QStringLiteral(": ") + zapis.failure.value_or(QString()));
}
} // namespace

void registry::RegGet() {
    m_setting = platform::SettingsStore().value(m_appname, m_section, m_key);
}

void registry::RegSave() {
    ZapisChybu(*this, QStringLiteral("RegSave"),
               platform::SettingsStore().setValue(m_appname, m_section, m_key, m_setting));
}

void registry::RegDel() {
    RegGet();
    if (m_setting.isEmpty())
        return;
    ZapisChybu(*this, QStringLiteral("RegDel"),
               platform::SettingsStore().remove(m_appname, m_section, m_key));
}
