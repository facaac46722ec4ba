// The game windows as the program shows them: the "RazeDiverer" dialogs, modal over the frame, and its
// board as the frame's current page.
#pragma once

#include "games/okna_her.h"

namespace games {

class OknaHerOken final : public OknaHer {
public:
    void ScrableNastaveni(C_hry_scrable& hra) override;
    void ScrableDeska(C_hry_scrable& hra) override;
    void ScrableVymena(C_hry_scrable& hra) override;
    void ScrableStridani(C_hry_scrable& hra) override;
};

} // namespace games
