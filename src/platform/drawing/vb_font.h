// Fonts as the drawing calls name them: a face name and a point size, turned into the pixel size and the
// installed face that give the program its usual text widths.
#pragma once

#include <QFont>
#include <QString>

namespace platform::drawing {

struct VbFont {
    QString name = QStringLiteral("Arial");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// The character height in pixels that a point size gets at 96 dpi (8.25 -> 11, 10 -> 13, 12 -> 16).
int fontPixelSize(double points);

// The arrow glyph face; its "3" and "4" are drawn as left and right triangles by the surface.
bool isArrowFace(const QString& name);

// The installed face for a face name: Arial is Liberation Sans, which has the same widths and Czech
// letters; the size is the pixel size above, so text measures alike on any screen.
QFont toQFont(const VbFont& font);

} // namespace platform::drawing
