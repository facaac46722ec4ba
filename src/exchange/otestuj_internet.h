// The start-up's probe of the network client: opens a session with the system's proxy settings and
// closes it again at once, without sending anything or waiting on the network.
#pragma once

namespace Aktualizace {

void OtestujInternet();

} // namespace Aktualizace
