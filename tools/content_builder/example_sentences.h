// Example sentences beyond the hand-written ones: WordNet's examples of the commonest senses of each word,
// kept only when they hold the word or one of its forms. They have no Czech translation.
#pragma once

#include "content_builder/content_sources.h"
#include "content_builder/wordnet.h"

namespace content {

// A word has at most this many sentences.
inline constexpr int kMostSentences = 11;

// Adds up to three sentences to each word, never beyond kMostSentences; returns how many were added.
int addExampleSentences(Sources& sources, const WordNet& wordNet);

// Whether the sentence holds the word, a regular form of it ("dogs", "jumped", "hoping") or one of its
// irregular forms.
bool sentenceHoldsWord(const QString& sentence, const QString& word, const QStringList& irregularForms);

} // namespace content
