/*
 * Keeps the one installed set of word dialogs that Okna hands to callers; ScopedOkna swaps it for
 * a time, and bezOken answers whenever nothing else is installed.
 */
#include "vocabulary/okna_slovicka.h"

namespace {

// Before the window layer is installed every dialog is closed without a change.
class BezOken final : public OknaSlovicka {
public:
    bool Edituj(C_slovicko&) override { return false; }
    bool ZobrazPoznamku(C_slovicko&) override { return false; }
    void Karta(C_slovicko&) override {}
    bool EditujVetu(C_slovicko_veta&) override { return false; }
    bool EditujTvar(C_slovicko_tvary&) override { return false; }
    bool JeTiskarna() override { return false; }
    void TiskSlovicek(C_slovicko_kolekce&) override {}
};

BezOken bezOken;
// Constant initialisation makes the slot ready before static constructors of other source files
// run.
constinit platform::Installed<OknaSlovicka> g_okna{bezOken};

} // namespace

OknaSlovicka& Okna() {
    return *g_okna.get();
}

ScopedOkna::ScopedOkna(OknaSlovicka& okna) : ScopedInstall(g_okna, okna) {}
