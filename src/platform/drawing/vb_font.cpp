/*
 * Turns a face name and point size into a QFont sized in pixels, so the screen's own dpi plays no
 * part.
 */
#include "platform/drawing/vb_font.h"

#include <cmath>

namespace platform::drawing {

int fontPixelSize(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

bool isArrowFace(const QString& name) {
    return name.compare(QStringLiteral("Webdings"), Qt::CaseInsensitive) == 0;
}

QFont toQFont(const VbFont& font) {
    QString family = font.name;
    // An empty name, Arial and the arrow face share one family; other names pass through
    // unchanged.
    if (family.isEmpty() || family.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0 ||
        isArrowFace(family))
        family = QStringLiteral("Liberation Sans");
    QFont result(family);
    // QFont takes only pixel sizes above zero, so a size that rounds to 0 becomes 1.
    result.setPixelSize(std::max(1, fontPixelSize(font.size)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    result.setKerning(false);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

} // namespace platform::drawing
