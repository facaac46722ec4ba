// Writes one word of the update as a shipped word: its row of user 0 replaced, with its irregular forms
// and example sentences. Users' own copies and their forms and sentences are not touched.
#pragma once

#include "exchange/odpovedi_aktualizace.h"

namespace platform::db {
class Connection;
}

namespace Aktualizace {

// One transaction for the whole word. False when it was not stored (the database layer has told the user
// why).
bool ZapisPolozku(platform::db::Connection& databaze, const PolozkaAktualizace& polozka);

} // namespace Aktualizace
