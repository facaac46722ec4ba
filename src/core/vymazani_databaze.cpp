/*
 * One program-wide slot holds the reset; having none is a normal state, so callers test for null.
 */
#include "core/vymazani_databaze.h"

#include "platform/installed.h"

namespace {
constinit platform::Installed<VymazaniDatabaze> g_vymazani;
}

VymazaniDatabaze* vymazaniDatabaze() {
    return g_vymazani.get();
}

VymazaniDatabaze* nastavVymazaniDatabaze(VymazaniDatabaze* vymazani) {
    return g_vymazani.install(vymazani);
}
