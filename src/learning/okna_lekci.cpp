#include "learning/okna_lekci.h"

#include <stdexcept>

namespace {
OknaLekci* g_okna = nullptr;
}

OknaLekci& oknaLekci() {
    if (!g_okna)
        throw std::logic_error("no lesson windows are installed");
    return *g_okna;
}

OknaLekci* nastavOknaLekci(OknaLekci* okna) {
    OknaLekci* predtim = g_okna;
    g_okna = okna;
    return predtim;
}
