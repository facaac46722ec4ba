/*
 * Keeps the set of game windows that oknaHer() hands out, starting with one whose methods do
 * nothing, until a ScopedOknaHer puts another in its place for its own lifetime.
 */
#include "games/okna_her.h"

namespace games {
namespace {

// Before the windows are installed every dialog closes at once and no board shows.
class BezOken final : public OknaHer {
public:
    void Otazkovac(C_otazkovac&) override {}
    void ObesenecNastaveni(c_hry_obesenec&) override {}
    void Obesenec(c_hry_obesenec&) override {}
    void KrizovkaNastaveni(c_hry_Krizovka&) override {}
    void Krizovka(c_hry_Krizovka&) override {}
    void ScrableNastaveni(C_hry_scrable&) override {}
    void ScrableDeska(C_hry_scrable&) override {}
    void ScrableVymena(C_hry_scrable&) override {}
    void ScrableStridani(C_hry_scrable&) override {}
    void KrabiceNastaveni(c_hry_cojevkrabici&) override {}
    void Krabice(c_hry_cojevkrabici&) override {}
    void PromenyNastaveni(C_hry_Promeny&) override {}
    void Promeny(C_hry_Promeny&) override {}
};

BezOken bezOken;
// constinit admits only constant initialisation, so g_okna already refers to bezOken when
// initialisers of other static objects run and may call oknaHer().
constinit platform::Installed<OknaHer> g_okna{bezOken};

} // namespace

OknaHer& oknaHer() {
    return *g_okna.get();
}

ScopedOknaHer::ScopedOknaHer(OknaHer& okna) : ScopedInstall(g_okna, okna) {}

} // namespace games
