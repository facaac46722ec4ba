// The English word list of the dictionary check and the letter games: every word form of scowl's English
// lists up to size 60, letters only, without the blocked words.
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

// The words, sorted and each once.
QStringList englishWordList(const QSet<QString>& blocklist);

} // namespace content
