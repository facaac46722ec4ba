/*
 * One program-wide slot holds the user windows; whoever replaces them can reinstall the returned
 * pointer afterwards.
 */
#include "core/okna_uzivatele.h"

#include "platform/installed.h"

namespace {
constinit platform::Installed<OknaUzivatele> g_okna;
}

OknaUzivatele& oknaUzivatele() {
    return g_okna.required("no user windows are installed");
}

OknaUzivatele* nastavOknaUzivatele(OknaUzivatele* okna) {
    return g_okna.install(okna);
}
