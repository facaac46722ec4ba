#include "core/registry.h"

#include "core/main_hlavni.h"
#include "platform/settings_store.h"

namespace {
// A store that cannot be written loses the value; the trace tells why a hand-off went missing.
void ZapisChybu(const registry& r, const QString& procedura) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("registry"), procedura,
                             QStringLiteral("CHYBA - nelze zapsat ") + r.Appname() + u'/' + r.Section() +
                                 u'/' + r.Key());
}
} // namespace

void registry::RegGet() {
    m_setting = platform::SettingsStore().value(m_appname, m_section, m_key);
}

void registry::RegSave() {
    if (!platform::SettingsStore().setValue(m_appname, m_section, m_key, m_setting))
        ZapisChybu(*this, QStringLiteral("RegSave"));
}

void registry::RegDel() {
    RegGet();
    if (m_setting.isEmpty())
        return;
    if (!platform::SettingsStore().remove(m_appname, m_section, m_key))
        ZapisChybu(*this, QStringLiteral("RegDel"));
}
