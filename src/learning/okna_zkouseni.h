// The windows and pages that the running test opens: the test-type chooser, the settings and memory
// dialogs, the word overview, the test window, the end dialog and the main pages it returns to. The window
// layer installs them; until then every dialog closes at once without a choice and no page is shown.
#pragma once

#include "platform/installed.h"

#include <cstdint>

class C_zkouseni;
class C_zkouseni_kolekce;

// What the test-type chooser hands back: what to do with the words (0 closed without a choice, 1 a test,
// 2 crossword, 3 hangman) and, for a test, the index of the chosen type in the list it was shown.
struct VolbaTypu {
    int32_t ZpusobNalozeni = 0;
    int Index = -1;
};

class OknaZkouseni {
public:
    virtual ~OknaZkouseni() = default;

    // "Vyberte typ zkoušení", modal. The list's types already hold the running test's words; the row at
    // `predvybrany` is preselected. With `ZobrazitHry` it also offers the crossword and hangman. Its edit
    // button calls Nastav on a listed type and confirms that type when Nastav returns true. A choice that
    // C_zkouseni::ProcOdmitnout refuses is refused by the window itself, which stays open.
    virtual VolbaTypu VyberTypZkouseni(C_zkouseni& zkouseni, C_zkouseni_kolekce& typy, int predvybrany,
                                       bool PouzeHry, bool ZobrazitHry) = 0;
    // "Nastavení zkoušení", modal: "Uložit" stores into the type and calls Uloz, "Neukládat a spustit"
    // stores and calls NeukladatASpustit, "Původní nastavení" calls PuvodniNastaveni.
    virtual void NastaveniZkouseni(C_zkouseni& zkouseni) = 0;
    // "Nastavení paměti" and the overview of the words, both modal developer windows.
    virtual void NastaveniPameti(C_zkouseni& zkouseni) = 0;
    virtual void PrehledZkouseni(C_zkouseni& zkouseni) = 0;
    // The test window, a page of the frame, shown not modally; it drives the test from then on.
    virtual void ZobrazTest(C_zkouseni& zkouseni) = 0;
    // "Ukončení zkoušení...", modal.
    virtual void KonecZkouseni(C_zkouseni& zkouseni) = 0;
    // A main page 0 to 5 (lesson choice, word draw, statistics summary, revision, small dictionary, games),
    // given the running test and shown not modally.
    virtual void ZobrazStranku(int stranka, C_zkouseni& zkouseni) = 0;
};

OknaZkouseni& oknaZkouseni();
// Installs windows for the life of the object and puts the earlier ones back afterwards.
class ScopedOknaZkouseni : public platform::ScopedInstall<OknaZkouseni> {
public:
    explicit ScopedOknaZkouseni(OknaZkouseni& okna);
};
