#include "platform/sit.h"

#include <utility>

namespace platform {

OdlozenaSit::OdlozenaSit(QStringList slozky) : m_modul(kSitovyModul, kSitModulu, std::move(slozky)) {}

HttpOdpoved OdlozenaSit::stahni(const HttpDotaz& dotaz) {
    if (Sit* modulu = m_modul.nacti())
        return modulu->stahni(dotaz);
    if (!std::exchange(m_ohlaseno, true))
        ohlasChybejiciModul(kSitovyModul, QStringLiteral("Připojení k internetu není možné"));
    return {};
}

void OdlozenaSit::otestuj() {
    if (Sit* modulu = m_modul.nacti())
        modulu->otestuj();
}

Sit& sit() {
    static OdlozenaSit odlozena;
    return odlozena;
}

} // namespace platform
