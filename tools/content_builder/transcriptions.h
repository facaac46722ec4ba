// The transcription of every word and irregular form: a hand-written override where there is one, else
// espeak-ng's British pronunciation in the program's letters. Each must consist of letters the renderer
// draws and come back unchanged from the word editor's conversion.
#pragma once

#include "content_builder/content_sources.h"

#include <QHash>
#include <QString>

namespace content {

// By English text and form type (0 for a word). A transcription that fails the checks is a fault naming
// the words to override.
QHash<PronunciationKey, QString> transcribeAll(const Sources& sources);

} // namespace content
