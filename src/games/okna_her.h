// The windows that the word games open: the dialogs and the board page of "RazeDiverer". The game
// windows install them with the program's services; until then every dialog closes at once without a
// choice and no board is shown.
#pragma once

#include "platform/installed.h"

namespace games {

class C_hry_scrable;

class OknaHer {
public:
    virtual ~OknaHer() = default;

    // "RazeDiverer - nastavení", modal: rack size, players, names and time limit go into the engine;
    // closed with Esc it leaves the engine's PocetPismen at 0.
    virtual void ScrableNastaveni(C_hry_scrable& hra) = 0;
    // The board as the frame's current page, shown not modally. The program's page takes the engine
    // over (the program makes every engine with new) and deletes it when it unloads.
    virtual void ScrableDeska(C_hry_scrable& hra) = 0;
    // "Výměna písmenek", modal: each pressed letter leaves the current rack for the bag.
    virtual void ScrableVymena(C_hry_scrable& hra) = 0;
    // "Word Builder - střídání hráčů", modal: whose turn begins, and both players' totals.
    virtual void ScrableStridani(C_hry_scrable& hra) = 0;
};

OknaHer& oknaHer();
// Installs the windows for the life of the object and puts the earlier ones back afterwards.
class ScopedOknaHer : public platform::ScopedInstall<OknaHer> {
public:
    explicit ScopedOknaHer(OknaHer& okna);
};

} // namespace games
