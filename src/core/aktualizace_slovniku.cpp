#include "core/aktualizace_slovniku.h"

namespace {
AktualizaceSlovniku* g_sluzba = nullptr;
}

AktualizaceSlovniku* aktualizaceSlovniku() {
    return g_sluzba;
}

AktualizaceSlovniku* nastavAktualizaciSlovniku(AktualizaceSlovniku* sluzba) {
    AktualizaceSlovniku* predtim = g_sluzba;
    g_sluzba = sluzba;
    return predtim;
}
