// Hangman and X-Word: their settings dialogs, the Hangman window through a series, the games' message box
// with each picture, and crosswords before and after the evaluation.
#pragma once

#include <QString>

namespace gallery {

bool saveWordGameSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
