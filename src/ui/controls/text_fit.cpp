#include "ui/controls/text_fit.h"

namespace controls {

QString zkratSTeckami(const platform::drawing::DrawingSurface& surface, const QString& text,
                      const std::function<bool(double)>& vejdeSe) {
    if (vejdeSe(surface.textWidth(text)))
        return text;
    QString zkraceny;
    for (qsizetype delka = text.size() - 4; delka >= 0; --delka) {
        zkraceny = text.left(delka) + QStringLiteral("...");
        if (vejdeSe(surface.textWidth(zkraceny)))
            break;
    }
    return zkraceny.isEmpty() ? QStringLiteral("...") : zkraceny;
}

} // namespace controls

namespace controls {

double pismoDoCtverce(platform::drawing::DrawingSurface& surface, double strana) {
    // A side of no height would never be exceeded; the sizes stop where no square is that large.
    constexpr double kNejvetsi = 400;
    double velikost = 5;
    surface.setFontSize(velikost);
    while (surface.textHeight(QStringLiteral("A")) <= strana && velikost < kNejvetsi) {
        velikost += 1;
        surface.setFontSize(velikost);
    }
    surface.setFontSize(velikost - 2);
    return velikost - 2;
}

} // namespace controls
