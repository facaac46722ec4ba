// Writes one word of the update as a shipped word: its row of user 0 replaced, with its irregular forms
// and example sentences. Users' own copies and their forms and sentences are not touched.
#pragma once

#include "exchange/odpovedi_aktualizace.h"
#include "platform/database/db_failure.h"

#include <optional>

namespace Aktualizace {

// One transaction for the whole word. Nothing when it was stored, else the fault, which the caller names
// in its own message.
std::optional<platform::db::DbFault> ZapisPolozku(platform::db::Connection& databaze,
                                                  const PolozkaAktualizace& polozka);

} // namespace Aktualizace
