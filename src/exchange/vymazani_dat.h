// The reset of the database to its delivery state: the shipped words brought up to date by a silent run
// of the word update, then everything users created or changed deleted and the shipped game records put
// back. The deletions and records are one transaction: a reset that fails changes nothing.
#pragma once

#include "core/vymazani_databaze.h"

namespace platform::db {
class Connection;
}

namespace Aktualizace {

// Runs the installed word update from the stored change stamp, showing nothing, whatever its outcome.
void AktualizujPotichu();
// Deletes the users' rows and reseeds both record tables in one transaction; the engine's error is thrown
// on after the rollback.
void VratVychoziStav(platform::db::Connection& db);
// The whole reset on the program's connection: the update, the deletions, then the notice and the end of
// the program. A failed deletion shows its message and returns with nothing changed.
void VymazUzivatelskaData();

class Vymazani final : public VymazaniDatabaze {
public:
    void VymazUzivatelskaData() override { Aktualizace::VymazUzivatelskaData(); }
};

} // namespace Aktualizace
