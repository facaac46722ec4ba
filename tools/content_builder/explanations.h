// The English explanation of each delivered word: the definition of the WordNet sense that its first Czech
// meaning translates.
#pragma once

#include "content_builder/content_sources.h"
#include "content_builder/freedict.h"
#include "content_builder/wordnet.h"

#include <QHash>
#include <QString>

namespace content {

// The explanation of one word with its Czech meanings (the first one first); empty when WordNet has no
// fit sense in the meaning's part of speech.
QString explanationOf(const Word& word, const WordNet& wordNet, const FreeDict& dictionary);

// The explanations by word id: the sense reviewed by hand where `explanation_senses.tsv` names one, else
// the one explanationOf chooses. A reviewed definition that is none of the word's senses is a fault.
QHash<int, QString> chooseExplanations(const Sources& sources, const WordNet& wordNet, const FreeDict& dictionary);

} // namespace content
