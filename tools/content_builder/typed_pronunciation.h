// The word editor's conversion of a typed pronunciation into the code letters the renderer draws, and a
// check against the renderer's glyph table. The builder uses both to make sure every shipped transcription is
// drawn whole and survives a round trip through the word editor unchanged.
#pragma once

#include <QString>

namespace content {

// The typed-pronunciation conversion of the word editor ("thaenk" becomes "ť@ňk").
QString prevedVyslovnost(const QString& typed);

// True when every character of the text is one the pronunciation renderer draws (or the space).
bool isRenderableTranscription(const QString& text);

} // namespace content
