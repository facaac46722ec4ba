#include "learning/okna_lekci.h"

#include "platform/installed.h"

namespace {

// Before the window layer is installed every window closes at once without a change.
class BezOken final : public OknaLekci {
public:
    void Edituj(C_skupina&) override {}
    void UpravSlovicka(C_skupina&) override {}
    void AddForm(C_skupina&, const QString&) override {}
    void ImportZQZ3(C_skupina&, const QString&) override {}
    void Cekejte(bool) override {}
};

BezOken bezOken;
constinit platform::Installed<OknaLekci> g_okna{bezOken};

} // namespace

OknaLekci& oknaLekci() {
    return *g_okna.get();
}

OknaLekci* nastavOknaLekci(OknaLekci* okna) {
    return g_okna.install(okna);
}
