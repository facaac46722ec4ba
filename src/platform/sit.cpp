/*
 * Passes network calls to the module's network once it loads, with a quiet fallback when it does
 * not.
 */
#include "platform/sit.h"

#include <utility>

namespace platform {

OdlozenaSit::OdlozenaSit(QStringList slozky) : m_modul(kSitovyModul, kSitModulu, std::move(slozky)) {}

HttpOdpoved OdlozenaSit::stahni(const HttpDotaz& dotaz) {
    if (Sit* modulu = m_modul.nacti())
        return modulu->stahni(dotaz);
    // The flag is set before the message, so later failures stay silent.
    if (!std::exchange(m_ohlaseno, true))
        ohlasChybejiciModul(kSitovyModul, QStringLiteral("Připojení k internetu není možné"));
    return {};
}

void OdlozenaSit::otestuj() {
    if (Sit* modulu = m_modul.nacti())
        modulu->otestuj();
}

namespace {

// Defined before g_sit, which is constructed from it.
OdlozenaSit g_odlozena;
Installed<Sit> g_sit(g_odlozena);

} // namespace

Sit& sit() {
    return *g_sit.get();
}

ScopedSit::ScopedSit(Sit& sit) : ScopedInstall<Sit>(g_sit, sit) {}

} // namespace platform
