/*
 * Turns rows of characters into black and white images of one fixed height. The table of 41 glyphs
 * is built from kPixeloveGlyfy at the first call and then kept, and the lookup hands out pointers
 * into it. The slash goes through the same conversion with rows written in place.
 */
#include "ui/builtin/pronunciation_glyphs.h"

namespace vestavene {

namespace {

// Every row must hold at least sirka characters, because x is not checked against its length. Any
// character but '#' turns white.
QImage zRadku(int sirka, const std::array<const char*, kVyskaGlyfu>& radky) {
    QImage obrazek(sirka, kVyskaGlyfu, QImage::Format_RGB32);
    for (int y = 0; y < kVyskaGlyfu; ++y)
        for (int x = 0; x < sirka; ++x)
            obrazek.setPixel(x, y,
                             radky[static_cast<size_t>(y)][x] == '#' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return obrazek;
}

} // namespace

const std::array<GlyfVyslovnosti, 41>& glyfyVyslovnosti() {
    static const std::array<GlyfVyslovnosti, 41> glyfy = [] {
        std::array<GlyfVyslovnosti, 41> result;
        for (size_t i = 0; i < kPixeloveGlyfy.size(); ++i) {
            const PixelovyGlyf& g = kPixeloveGlyfy[i];
            result[i] = {QChar(g.kod), QString::fromLatin1(g.drzak), zRadku(g.sirka, g.radky)};
        }
        return result;
    }();
    return glyfy;
}

// Searches from the start, so the first match wins. The pointer belongs to the static table;
// callers must not delete it.
const GlyfVyslovnosti* glyfVyslovnosti(QChar kod) {
    for (const GlyfVyslovnosti& glyf : glyfyVyslovnosti())
        if (glyf.kod == kod)
            return &glyf;
    return nullptr;
}

QImage mezeraVyslovnosti() {
    QImage obrazek(4, kVyskaGlyfu, QImage::Format_RGB32);
    obrazek.fill(Qt::white);
    return obrazek;
}

QImage lomitkoVyslovnosti() {
    return zRadku(9,
                  {"......##.", "......##.", ".....##..", ".....##..", "....##...", "....##...", "...##....",
                   "...##....", "..##.....", "..##.....", ".##......", ".##......", "##......."});
}

} // namespace vestavene
