/*
 * Prints the mark from a callback handed to poVykresleni, at most once per process.
 */
#include "platform/startup_probe.h"

#include "platform/po_vykresleni.h"

#include <QtGlobal>
#include <cstdio>

namespace platform {
namespace {
bool g_ohlaseno = false;
}

void ohlasPrvniVykresleni(QWidget& okno) {
    if (g_ohlaseno || !qEnvironmentVariableIsSet("TARVENIX_STARTUP_PROBE"))
        return;
    // Set before the paint, so another window meanwhile adds no second mark.
    g_ohlaseno = true;
    poVykresleni(okno, [] {
        std::fputs("drawn\n", stdout);
        std::fflush(stdout);
    });
}

} // namespace platform
