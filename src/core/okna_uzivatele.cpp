#include "core/okna_uzivatele.h"

#include <stdexcept>

namespace {
OknaUzivatele* g_okna = nullptr;
}

OknaUzivatele& oknaUzivatele() {
    if (!g_okna)
        throw std::logic_error("no user windows are installed");
    return *g_okna;
}

OknaUzivatele* nastavOknaUzivatele(OknaUzivatele* okna) {
    OknaUzivatele* predtim = g_okna;
    g_okna = okna;
    return predtim;
}
