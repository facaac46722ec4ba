// One GET of the update client: through the system's proxy, with the agent name "Internet", never from a
// cache, the body decoded from Windows-1250. It waits in a local event loop.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace Aktualizace {

struct Pripojeni {
    // Serves both the service script and the download folder.
    QUrl zaklad;
    // A GET gives up after this long without progress.
    int casovyLimitMs = 30000;
    // A longer body is refused.
    qint64 nejvicBajtu = 16 * 1024 * 1024;
};

// The base address from TARVENIX_UPDATE_URL, else the compiled one, with the default limits.
Pripojeni VychoziPripojeni();

// The body, or nothing on a transport error, a time-out, a status other than 200 or a body over the
// limit.
std::optional<QString> StahniText(const QUrl& adresa, const Pripojeni& pripojeni);

} // namespace Aktualizace
