// The list view draws a pronunciation through this hook, which the pronunciation renderer fills in at
// start-up: it measures (kreslit false) or draws (kreslit true) the text's glyphs from (x, y) and returns
// the x after the last glyph. While nothing is installed a pronunciation cell draws nothing.
#pragma once

#include <QString>
#include <functional>

namespace platform::drawing {
class DrawingSurface;
}

using KresleniVyslovnosti = std::function<double(
    const QString& text, platform::drawing::DrawingSurface& plocha, double x, double y, bool kreslit)>;

void nastavKresleniVyslovnosti(KresleniVyslovnosti kresleni);
const KresleniVyslovnosti& kresleniVyslovnosti();
