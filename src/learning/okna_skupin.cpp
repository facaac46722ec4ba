#include "learning/okna_skupin.h"

#include <stdexcept>

namespace {
OknaSkupin* g_okna = nullptr;
}

OknaSkupin& oknaSkupin() {
    if (!g_okna)
        throw std::logic_error("no group windows are installed");
    return *g_okna;
}

OknaSkupin* nastavOknaSkupin(OknaSkupin* okna) {
    OknaSkupin* predtim = g_okna;
    g_okna = okna;
    return predtim;
}
