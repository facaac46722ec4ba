// The five word games as the running test starts them: the crossword "X-Word", "Hangman", "Zuvu'd er o
// Rizo?", "Metamorphosis" and "RazeDiverer". The games install their controllers; until then every
// settings dialog closes without starting anything.
#pragma once

#include "platform/installed.h"

#include <QString>
#include <cstdint>

class C_slovicko;
class C_slovicko_kolekce;
class C_zkouseni;

class HryZkouseni {
public:
    virtual ~HryZkouseni() = default;

    // Start-up calls this after the login and before the skin, for the games that read the user's settings
    // or files when they are made. Games without such a need do nothing here.
    virtual void PoPrihlaseni() {}

    // The crossword on the test's words; it records its answers on the words through the test. Its
    // settings dialog is true when confirmed with at least one legend option on.
    virtual bool KrizovkaNastaveni(C_zkouseni& zkouseni) = 0;
    // Crossword after crossword in a modal window until the user stops.
    virtual void KrizovkaNekonecne(C_zkouseni& zkouseni) = 0;
    // One crossword whose secret column is the given word, shown modally; its legend shows the word's
    // picture, Czech meaning and explanation.
    virtual void KrizovkaTajenka(C_zkouseni& zkouseni, C_slovicko& Tajenka) = 0;

    // Hangman on the words of the collection; `SpustenoZHer` when started from the games page.
    virtual bool ObesenecNastaveni(C_slovicko_kolekce& kolekce, bool SpustenoZHer) = 0;
    virtual void ObesenecNekonecne(C_slovicko_kolekce& kolekce, bool SpustenoZHer) = 0;
    // One game on the word, with the wrong guesses that user setting 38 allows.
    virtual void ObesenecSlovicko(C_slovicko& slovicko) = 0;

    // "Zuvu'd er o Rizo?" and "Metamorphosis": settings and game again and again until the user stops.
    virtual void Krabice() = 0;
    virtual void Promeny() = 0;

    // "RazeDiverer": a new board each time. The settings dialog gives the rack size 5 to 9, or 0 when it
    // was closed without starting; the board then opens as a page of the frame and returns through
    // KonecZkouseni when the game ends.
    virtual int16_t ScrableNastaveni(C_zkouseni& zkouseni) = 0;
    virtual void ScrableSpustit(C_zkouseni& zkouseni, int16_t PocetPismen) = 0;
};

HryZkouseni& hryZkouseni();
// Installs the games for the life of the object and puts the earlier ones back afterwards.
class ScopedHryZkouseni : public platform::ScopedInstall<HryZkouseni> {
public:
    explicit ScopedHryZkouseni(HryZkouseni& hry);
};
