#include "learning/okna_skupin.h"

#include "platform/installed.h"

namespace {
constinit platform::Installed<OknaSkupin> g_okna;
}

OknaSkupin& oknaSkupin() {
    return g_okna.required("no group windows are installed");
}

OknaSkupin* nastavOknaSkupin(OknaSkupin* okna) {
    return g_okna.install(okna);
}
