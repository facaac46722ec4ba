#include "learning/okna_zkouseni.h"

namespace {

// Before the window layer is installed every dialog is closed without a choice and no page is shown.
class BezOken final : public OknaZkouseni {
public:
    VolbaTypu VyberTypZkouseni(C_zkouseni&, C_zkouseni_kolekce&, int, bool, bool) override { return {}; }
    void NastaveniZkouseni(C_zkouseni&) override {}
    void NastaveniPameti(C_zkouseni&) override {}
    void PrehledZkouseni(C_zkouseni&) override {}
    void ZobrazTest(C_zkouseni&) override {}
    void KonecZkouseni(C_zkouseni&) override {}
    void ZobrazStranku(int, C_zkouseni&) override {}
};

BezOken bezOken;
constinit platform::Installed<OknaZkouseni> g_okna{bezOken};

} // namespace

OknaZkouseni& oknaZkouseni() {
    return *g_okna.get();
}

ScopedOknaZkouseni::ScopedOknaZkouseni(OknaZkouseni& okna) : ScopedInstall(g_okna, okna) {}
