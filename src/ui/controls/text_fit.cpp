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
