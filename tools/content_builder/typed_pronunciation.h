// A check of a transcription against the renderer's glyph table. With the word editor's conversion
// (vocabulary/preved_vyslovnost.h) the builder makes sure every shipped transcription is drawn whole and
// survives a round trip through the word editor unchanged.
#pragma once

#include <QString>

namespace content {

// True when every character of the text is one the pronunciation renderer draws (or the space).
bool isRenderableTranscription(const QString& text);

} // namespace content
