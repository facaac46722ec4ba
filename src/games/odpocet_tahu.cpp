/*
 * Spust loads the limit and Tick then reports a share per call until nothing is left, when it
 * stops the countdown and reports the end once.
 */
#include "games/odpocet_tahu.h"

#include "platform/numerics.h"

namespace games {

void OdpocetTahu::Spust(int16_t limit) {
    m_limit = limit;
    m_zbyva = limit;
    m_bezi = limit > 0;
    m_procenta = m_bezi ? 100 : 0;
}

OdpocetTahu::Krok OdpocetTahu::Tick() {
    if (!m_bezi)
        return Krok::Nic;
    if (m_zbyva <= 0) {
        m_bezi = false;
        return Krok::KonecTahu;
    }
    if (m_podil == Podil::PoKroku)
        --m_zbyva;
    // With 3 of 8 seconds left, 37.5 rounds to the even 38.
    m_procenta = static_cast<int16_t>(platform::roundHalfEven(m_zbyva * 100.0 / m_limit));
    if (m_podil == Podil::PredKrokem)
        --m_zbyva;
    return Krok::Procenta;
}

} // namespace games
