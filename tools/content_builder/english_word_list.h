// The English word list of the dictionary check and the letter games: every word form of scowl's English
// lists up to size 60, letters only, without the blocked words.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace content {

// The scowl list files read, so that a change of them rebuilds the content.
QStringList englishWordListFiles();

// The words, sorted and each once.
QStringList englishWordList(const QSet<QString>& blocklist);

} // namespace content
