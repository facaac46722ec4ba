// game.dat, the hangman word groups: one line per group, its name, "@", then its word ids separated by ",",
// in Windows-1250 with CR LF line ends.
#pragma once

#include "content_builder/content_sources.h"

#include <QString>

namespace content {

// Writes <folder>/game.dat.
void writeGameFile(const Sources& sources, const QString& folder);

} // namespace content
