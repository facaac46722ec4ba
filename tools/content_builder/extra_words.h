// The words beyond the hand-reviewed core: the registry in data/ gives their ids and English texts, the
// packages give the rest (part of speech and explanation from WordNet, level from scowl's frequency lists,
// ranked Czech meanings from FreeDict).
#pragma once

#include "content_builder/content_sources.h"
#include "content_builder/freedict.h"
#include "content_builder/wordnet.h"

#include <QStringList>

namespace content {

// Adds the registered words to the word list, except those that repeat a hand-reviewed word or for which
// the packages give no part of speech or no Czech meaning; those are listed in `skipped`. A word of the
// blocklist gets the vulgar register. A word with meanings reviewed by hand keeps them.
void addExtraWords(Sources& sources, const WordNet& wordNet, const FreeDict& dictionary, QStringList* skipped);

} // namespace content
