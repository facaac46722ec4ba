#include "games/okna_her.h"

namespace games {
namespace {

// Before the windows are installed every dialog closes at once and no board shows.
class BezOken final : public OknaHer {
public:
    void ScrableNastaveni(C_hry_scrable&) override {}
    void ScrableDeska(C_hry_scrable&) override {}
    void ScrableVymena(C_hry_scrable&) override {}
    void ScrableStridani(C_hry_scrable&) override {}
};

BezOken bezOken;
constinit platform::Installed<OknaHer> g_okna{bezOken};

} // namespace

OknaHer& oknaHer() {
    return *g_okna.get();
}

ScopedOknaHer::ScopedOknaHer(OknaHer& okna) : ScopedInstall(g_okna, okna) {}

} // namespace games
