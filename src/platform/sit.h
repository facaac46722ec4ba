// The network: plain GETs of the update client and the start's probe of the internet settings. The real
// one (QtSit) lives with the network libraries in the network module (moduly.h), loaded at the first use,
// so the start maps none of them.
#pragma once

#include "platform/installed.h"
#include "platform/moduly.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace platform {

struct HttpDotaz {
    QUrl adresa;
    // The agent name the request goes out with.
    QString agent;
    // The request gives up after this long without progress,
    int casovyLimitMs = 0;
    // and after this long in all, however slowly the bytes keep coming.
    int celkovyLimitMs = 0;
    // A longer body is refused.
    qint64 nejvicBajtu = 0;
};

struct HttpOdpoved {
    // The body, or nothing on a transport error, a time-out, a status other than 200 or a body over the
    // limit.
    std::optional<QByteArray> telo;
    // The HTTP status the server answered with; 0 when no status came.
    int stav = 0;
    // The request went out on an open connection: a server took it, whether or not it answered.
    bool odeslano = false;
    // Why no body came, for the trace: the transport's error, the limit that ended the reply; empty with a
    // body and with a status other than 200, which says it.
    QString chyba;
};

class Sit {
public:
    virtual ~Sit() = default;
    // One GET through the system's proxy, never from a cache; it waits in a local event loop.
    virtual HttpOdpoved stahni(const HttpDotaz& dotaz) = 0;
    // Opens a session with the system's proxy settings and closes it at once.
    virtual void otestuj() = 0;
};

// The network module's network, loaded at the first use. Without the module a GET gets no answer (the
// first one after a message that says which file is missing) and the probe does nothing.
class OdlozenaSit final : public Sit {
public:
    // Empty folders: the program's module folders.
    explicit OdlozenaSit(QStringList slozky = {});
    HttpOdpoved stahni(const HttpDotaz& dotaz) override;
    void otestuj() override;

private:
    OdlozenyModul<Sit> m_modul;
    bool m_ohlaseno = false;
};

// The program's network: the installed one, else an OdlozenaSit.
Sit& sit();
// Installs a network for the life of the object and puts the earlier one back afterwards.
class ScopedSit : public ScopedInstall<Sit> {
public:
    explicit ScopedSit(Sit& sit);
};

} // namespace platform
