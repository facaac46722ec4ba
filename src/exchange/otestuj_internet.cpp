/*
 * Passes the call on to the platform layer's network object.
 */
#include "exchange/otestuj_internet.h"

#include "platform/sit.h"

namespace Aktualizace {

void OtestujInternet() {
    platform::sit().otestuj();
}

} // namespace Aktualizace
