/*
 * Holds the installed service in a slot that is ready before any dynamic initialiser runs;
 * installing returns the previous service.
 */
#include "core/aktualizace_slovniku.h"

#include "platform/installed.h"

namespace {
constinit platform::Installed<AktualizaceSlovniku> g_sluzba;
}

AktualizaceSlovniku* aktualizaceSlovniku() {
    return g_sluzba.get();
}

AktualizaceSlovniku* nastavAktualizaciSlovniku(AktualizaceSlovniku* sluzba) {
    return g_sluzba.install(sluzba);
}
