// The pictures of the pronunciation notation: one glyph for each code character, 13 pixels high, at the
// width its holder has always had (widths in twips are pixels x 15), plus the blank and the slash that the
// transcription field draws for a space and for "/".
#pragma once

#include "platform/numerics.h"

#include <QChar>
#include <QImage>
#include <array>

namespace vestavene {

inline constexpr int kVyskaGlyfu = 13;

struct PixelovyGlyf {
    char16_t kod;                               // the code character of the notation
    const char* drzak;                          // the name of its holder
    int sirka;                                  // pixels
    std::array<const char*, kVyskaGlyfu> radky; // '#' black, '.' white
};

extern const std::array<PixelovyGlyf, 41> kPixeloveGlyfy;

struct GlyfVyslovnosti {
    QChar kod;
    QString drzak;
    QImage obrazek;
    int sirkaTwips() const { return platform::pixelsToTwips(obrazek.width()); }
};

// All 41 glyphs in the order of the notation's table, made once.
const std::array<GlyfVyslovnosti, 41>& glyfyVyslovnosti();
// The glyph of a code character, or null when the character has none.
const GlyfVyslovnosti* glyfVyslovnosti(QChar kod);

// The transcription field's own pictures: a blank 4 x 13 and a slash 9 x 13.
QImage mezeraVyslovnosti();
QImage lomitkoVyslovnosti();

} // namespace vestavene
