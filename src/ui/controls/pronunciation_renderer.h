// The transcription renderer that every place showing a pronunciation calls: a row of glyph pictures on
// any drawing surface (a control's surface, a list cell, a printer page), or only its width.
#pragma once

#include "ui/controls/pronunciation_row.h"

#include <QString>
#include <functional>

namespace platform::drawing {
class DrawingSurface;
}

namespace Main_hlavni {

// Draws `text` (the code notation; normalised to NFC first) with the top-left of its first glyph at (x, y),
// each glyph ANDed onto the target so that only its black strokes show; a printer page gets the glyphs
// with their white transparent. With `draw` false the target is not touched and may be null. Returns the
// x after the last glyph, the same in both modes; the row is always kVyskaRadkuTwips high.
double writepronunciationPublic(const QString& text, platform::drawing::DrawingSurface* target, double x,
                                double y, bool draw);

} // namespace Main_hlavni

namespace vyslovnost {

// Who is logged in decides which window the trace line names: the dictionary window's "frmSlovnik" for the
// default user, "frmmain" otherwise. Both carry the same glyphs, so the glyphs never depend on it. The user
// module installs its question here; until then the main window is named.
void nastavJeUzivatelDefaultni(std::function<bool()> dotaz);

} // namespace vyslovnost
