// The game windows as the program shows them: the games' message box, the Hangman and X-Word windows and
// settings, the "RazeDiverer" dialogs, modal over the frame, and its board as the frame's current page; the
// settings dialogs and windows of "Zuvu'd er o Rizo?" and "Metamorphosis", modal.
#pragma once

#include "games/okna_her.h"

namespace games {

class OknaHerOken final : public OknaHer {
public:
    void Otazkovac(C_otazkovac& otazkovac) override;
    void ObesenecNastaveni(c_hry_obesenec& obesenec) override;
    void Obesenec(c_hry_obesenec& obesenec) override;
    void KrizovkaNastaveni(c_hry_Krizovka& krizovka) override;
    void Krizovka(c_hry_Krizovka& krizovka) override;
    void ScrableNastaveni(C_hry_scrable& hra) override;
    void ScrableDeska(C_hry_scrable& hra) override;
    void ScrableVymena(C_hry_scrable& hra) override;
    void ScrableStridani(C_hry_scrable& hra) override;

    void KrabiceNastaveni(c_hry_cojevkrabici& krabice) override;
    void Krabice(c_hry_cojevkrabici& krabice) override;
    void PromenyNastaveni(C_hry_Promeny& promeny) override;
    void Promeny(C_hry_Promeny& promeny) override;
};

} // namespace games
