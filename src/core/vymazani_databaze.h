// The reset of the database to its delivery state, which the settings window's developer button starts.
// The data-exchange layer installs it; the button stays hidden unless the developer switch is on.
#pragma once

class VymazaniDatabaze {
public:
    virtual ~VymazaniDatabaze() = default;
    // Resets the database and ends the program; a reset that fails says so, changes nothing and returns.
    virtual void VymazUzivatelskaData() = 0;
};

// The installed reset, null when none is.
VymazaniDatabaze* vymazaniDatabaze();
// Installs the reset (none with nullptr) and returns the one installed before.
VymazaniDatabaze* nastavVymazaniDatabaze(VymazaniDatabaze* vymazani);
