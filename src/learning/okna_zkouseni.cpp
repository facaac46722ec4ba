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

OknaZkouseni*& instalovana() {
    static BezOken bezOken;
    static OknaZkouseni* okna = &bezOken;
    return okna;
}

} // namespace

OknaZkouseni& oknaZkouseni() {
    return *instalovana();
}

ScopedOknaZkouseni::ScopedOknaZkouseni(OknaZkouseni& okna) : m_predchozi(instalovana()) {
    instalovana() = &okna;
}

ScopedOknaZkouseni::~ScopedOknaZkouseni() {
    instalovana() = m_predchozi;
}
