// The dictionary check of the word games: whether a word the player formed is in the shipped English word
// list. The only reader of that list.
#pragma once

#include <QString>

namespace MDB_Existence {

// True when the word is in the English word list. Letter case is ignored, everything else counts as
// typed: a word with a leading or trailing space is not found. Runs on the program's connection; a
// database failure reaches the caller.
bool ExistujeSlovo(const QString& slovo);

} // namespace MDB_Existence
