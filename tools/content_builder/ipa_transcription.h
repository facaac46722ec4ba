// Turning espeak-ng's British IPA into the program's code letters: one code per sound, the stress mark
// moved from the vowel to the start of its syllable (and dropped in a word of one syllable), a final
// written "r" after a vowel shown as the superscript r, and a stress mark between two letters that the word
// editor would read as one sound ("t" and "h" in "lighthouse").
#pragma once

#include <QString>
#include <QStringList>

namespace content {

// The transcription of an English word or phrase from its IPA. IPA symbols without a code are left out
// and listed in `unknown`.
QString transcriptionFromIpa(const QString& ipa, const QString& english, QStringList* unknown = nullptr);

} // namespace content
