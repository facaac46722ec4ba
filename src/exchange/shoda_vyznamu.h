// The synonym rule of the earlier-format import: whether a dictionary word's Czech meaning fits the
// meaning that a lesson file gives.
#pragma once

#include <QString>

namespace exchange {

// True when one comma-separated part of the word's meaning, trimmed, fits the row's meaning.
bool ShodaVyznamu(const QString& vyznamSlova, const QString& vyznamRadku);
// One part (cut before its first "(", trimmed): equal ignoring letter case, or found in the row's meaning
// followed or preceded by a blank or a comma. An empty part never fits.
bool ShodaCasti(const QString& cast, const QString& vyznamRadku);

} // namespace exchange
