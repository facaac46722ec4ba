#include "learning/okna_skupin.h"

#include "platform/installed.h"

namespace {

// Before the window layer is installed every window closes at once without a change.
class BezOken final : public OknaSkupin {
public:
    void PridaniDoSkupiny(C_Stitky&) override {}
    void SpravceSkupin(C_Stitky&) override {}
    void PrejmenovaniSkupiny(c_stitky_polozka&) override {}
    void LekceVeSkupine(c_stitky_polozka&) override {}
};

BezOken bezOken;
constinit platform::Installed<OknaSkupin> g_okna{bezOken};

} // namespace

OknaSkupin& oknaSkupin() {
    return *g_okna.get();
}

OknaSkupin* nastavOknaSkupin(OknaSkupin* okna) {
    return g_okna.install(okna);
}
