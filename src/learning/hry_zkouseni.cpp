#include "learning/hry_zkouseni.h"

namespace {

// Before the games are installed every settings dialog closes without starting a game.
class BezHer final : public HryZkouseni {
public:
    bool KrizovkaNastaveni(C_zkouseni&) override { return false; }
    void KrizovkaNekonecne(C_zkouseni&) override {}
    void KrizovkaTajenka(C_zkouseni&, C_slovicko&) override {}
    bool ObesenecNastaveni(C_slovicko_kolekce&, bool) override { return false; }
    void ObesenecNekonecne(C_slovicko_kolekce&, bool) override {}
    void ObesenecSlovicko(C_slovicko&) override {}
    void Krabice() override {}
    void Promeny() override {}
    // 0 lies outside the rack sizes 5 to 9 and means nothing was started.
    int16_t ScrableNastaveni(C_zkouseni&) override { return 0; }
    void ScrableSpustit(C_zkouseni&, int16_t) override {}
};

BezHer bezHer;
// Constant initialisation makes the slot ready before any constructor of a static object runs.
constinit platform::Installed<HryZkouseni> g_hry{bezHer};

} // namespace

HryZkouseni& hryZkouseni() {
    return *g_hry.get();
}

ScopedHryZkouseni::ScopedHryZkouseni(HryZkouseni& hry) : ScopedInstall(g_hry, hry) {}
