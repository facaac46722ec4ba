// The windows that the running test opens, as the program shows them: the test-type chooser, the settings,
// memory and overview dialogs, the test window as a page of the frame, the end dialog, and the main pages
// it returns to.
#pragma once

#include "learning/okna_zkouseni.h"

namespace windows {

class frmzkouseni;

class OknaTestovani final : public OknaZkouseni {
public:
    VolbaTypu VyberTypZkouseni(C_zkouseni& zkouseni, C_zkouseni_kolekce& typy, int predvybrany, bool PouzeHry,
                               bool ZobrazitHry) override;
    void NastaveniZkouseni(C_zkouseni& zkouseni) override;
    void NastaveniPameti(C_zkouseni& zkouseni) override;
    void PrehledZkouseni(C_zkouseni& zkouseni) override;
    // Loads the test window and asks the first word; a window still loaded (a restart) is only shown.
    void ZobrazTest(C_zkouseni& zkouseni) override;
    void KonecZkouseni(C_zkouseni& zkouseni) override;
    void ZobrazStranku(int stranka, C_zkouseni& zkouseni) override;
};

// The test window while it is loaded, or nullptr.
frmzkouseni* testoveOkno();

} // namespace windows
