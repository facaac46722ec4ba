// The windows that the group list and a group open, reached through an interface so that the model runs
// without widgets: the windows install theirs at start-up, tests install fakes. Each window is modal and
// returns when it is closed. Until the window layer installs its own, every window closes at once without
// a change.
#pragma once

class C_Stitky;
class c_stitky_polozka;

class OknaSkupin {
public:
    virtual ~OknaSkupin() = default;
    // "Přidání do skupiny": writes the chosen group name into the list's Add (emptied before it opens);
    // cancelled, leaves Add empty.
    virtual void PridaniDoSkupiny(C_Stitky& stitky) = 0;
    // "Správce skupin", the group manager, with the list.
    virtual void SpravceSkupin(C_Stitky& stitky) = 0;
    // "Přejmenování skupiny": OK writes the typed name into the group's Nazev; cancelled, leaves it.
    virtual void PrejmenovaniSkupiny(c_stitky_polozka& skupina) = 0;
    // "Lekce ve skupině", the lessons of the group.
    virtual void LekceVeSkupine(c_stitky_polozka& skupina) = 0;
};

// The installed windows, or the ones that close at once.
OknaSkupin& oknaSkupin();
// Installs the windows (the ones that close at once with nullptr) and returns the ones installed before.
OknaSkupin* nastavOknaSkupin(OknaSkupin* okna);
