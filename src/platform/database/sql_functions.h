// What every connection registers on its engine handle: the Czech order of texts and the functions that
// ported statements use in place of the old dialect's LIKE and Rnd.
//
// - tx_like(text, pattern): whole-text match, case-insensitive; "*" any run, "?" one character, every
//   other character itself.
// - tx_starts(text, prefix): the text begins with the prefix (which may hold "*" and "?").
// - tx_contains(text, part): the text contains the part (which may hold "*" and "?").
// - tx_sortkey(seed, id): a repeatable random key, the same for the same seed and id.
// - rnd(id): a new random value in [0, 1) for each row, from the program's random source.
// Each gives Null when a text argument is Null.
#pragma once

struct sqlite3;

namespace platform::db {

void registerSqlFunctions(sqlite3* db);

} // namespace platform::db
