/*
 * Turns one GET through the program's network service into decoded text, with the status, the sent
 * flag and the error copied beside it.
 */
#include "exchange/stahni_text.h"

#include "platform/sit.h"
#include "platform/text_file_1250.h"

namespace Aktualizace {
namespace {

// No service runs yet: the reserved domain keeps the requests from anyone else's server.
const QString kVychoziAdresa = QStringLiteral("http://aktualizace.tarvenix.invalid");

} // namespace

Pripojeni VychoziPripojeni() {
    Pripojeni pripojeni;
    // A variable that is set but empty counts as unset, so the compiled address applies.
    const QString zEnv = qEnvironmentVariable("TARVENIX_UPDATE_URL");
    pripojeni.zaklad = QUrl(zEnv.isEmpty() ? kVychoziAdresa : zEnv);
    return pripojeni;
}

Odpoved StahniText(const QUrl& adresa, const Pripojeni& pripojeni) {
    const platform::HttpOdpoved odpoved =
        platform::sit().stahni({adresa, QStringLiteral("Internet"), pripojeni.casovyLimitMs,
                                pripojeni.celkovyLimitMs, pripojeni.nejvicBajtu});
    Odpoved vysledek;
    vysledek.stav = odpoved.stav;
    vysledek.odeslano = odpoved.odeslano;
    vysledek.chyba = odpoved.chyba;
    // Without a body telo stays unset, so a caller can tell a failed request from an answer with
    // an empty text.
    if (odpoved.telo)
        vysledek.telo = platform::decode1250(*odpoved.telo);
    return vysledek;
}

} // namespace Aktualizace
