// The builder's check of a transcription against the renderer's glyph table.
#include "content_builder/typed_pronunciation.h"

#include "ui/builtin/pronunciation_glyphs.h"

namespace content {

bool isRenderableTranscription(const QString& text) {
    for (const QChar c : text) {
        // The space has no glyph: the renderer draws a blank of its own for it.
        if (c != u' ' && !vestavene::glyfVyslovnosti(c))
            return false;
    }
    return true;
}

} // namespace content
