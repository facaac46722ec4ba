#include "platform/odlozeny_prehravac.h"

namespace platform {

OdlozenyPrehravac::OdlozenyPrehravac() : m_modul(kZvukovyModul, kNovyPrehravac) {}
OdlozenyPrehravac::OdlozenyPrehravac(const QString& slozkaModulu)
    : m_modul(kZvukovyModul, kNovyPrehravac, {slozkaModulu}) {}
OdlozenyPrehravac::~OdlozenyPrehravac() = default;

bool OdlozenyPrehravac::play(const QString& path, bool wait) {
    // The module's player is new: it lives as long as this one.
    if (!m_modul.hledano())
        m_prehravac.reset(m_modul.nacti());
    return m_prehravac && m_prehravac->play(path, wait);
}

} // namespace platform
