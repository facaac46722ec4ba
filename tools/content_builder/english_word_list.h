// The English word list of the dictionary check and the letter games: every word form of scowl's English
// lists up to size 60 that a word game accepts (lower-case letters only, no single letters but "a" and "i"),
// without the blocked words.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace content {

// The scowl list files read, so that a change of them rebuilds the content.
QStringList englishWordListFiles();

// The size of the smallest list of common words that holds each word: 10 for the most common words, up to
// 60.
QHash<QString, int> englishWordSizes();

// Whether a word of the lists is one a word game accepts: no name, abbreviation, single letter (but "a" and
// "i") or plural of a letter.
bool isGameWord(const QString& word);

// The words, sorted and each once; `removed` gets the words of the lists that are no game words.
QStringList englishWordList(const QSet<QString>& blocklist, QStringList* removed = nullptr);

} // namespace content
