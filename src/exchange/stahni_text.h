// One GET of the update client through the program's network (platform/sit.h): through the system's proxy,
// with the agent name "Internet", never from a cache, the body decoded from Windows-1250. It waits in a
// local event loop.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace Aktualizace {

struct Pripojeni {
    // Serves both the service script and the download folder.
    QUrl zaklad;
    // A GET gives up after this long without progress,
    int casovyLimitMs = 30000;
    // and after this long in all, however slowly the bytes keep coming.
    int celkovyLimitMs = 60000;
    // A longer body is refused.
    qint64 nejvicBajtu = 16 * 1024 * 1024;
};

// The base address from TARVENIX_UPDATE_URL, else the compiled one, with the default limits.
Pripojeni VychoziPripojeni();

struct Odpoved {
    // The body, or nothing on a transport error, a time-out, a status other than 200 or a body over the
    // limit.
    std::optional<QString> telo;
    // The HTTP status the server answered with; 0 when no status came.
    int stav = 0;
    // A server took the request (platform::HttpOdpoved::odeslano).
    bool odeslano = false;
    // Why no body came (platform::HttpOdpoved::chyba).
    QString chyba;
};

Odpoved StahniText(const QUrl& adresa, const Pripojeni& pripojeni);

} // namespace Aktualizace
