// Contact sheets of the word windows: the lesson words and add-word windows with results, the new word
// dialog, the word editor on each page with its form, sentence and note dialogs, and the word card on
// each page.
#pragma once

#include <QString>

namespace gallery {

// Works on a copy of the delivered data.dat, logged in as the default user.
bool saveWordWindowSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
