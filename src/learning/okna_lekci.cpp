#include "learning/okna_lekci.h"

#include "platform/installed.h"

namespace {
constinit platform::Installed<OknaLekci> g_okna;
}

OknaLekci& oknaLekci() {
    return g_okna.required("no lesson windows are installed");
}

OknaLekci* nastavOknaLekci(OknaLekci* okna) {
    return g_okna.install(okna);
}
