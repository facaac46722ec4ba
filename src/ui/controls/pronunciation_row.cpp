/*
 * Turns a string into a row of pictures in one pass from left to right: the character decides the
 * picture and the advance, and characters without a rule or a glyph take no room.
 */
#include "ui/controls/pronunciation_row.h"

#include "platform/numerics.h"
#include "ui/builtin/pronunciation_glyphs.h"

namespace vyslovnost {

double projdiRadek(const QString& text, double x, const PravidlaRadku& pravidla,
                   const std::function<void(const QImage&, double)>& kresli) {
    for (const QChar c : text) {
        const QImage* obrazek = nullptr;
        double posun = 0;
        if (c == u' ') {
            // A space advances even without a picture: with the default 90 twips, two spaces from
            // x 100 end at 280.
            posun = pravidla.posunMezery;
            if (!pravidla.mezera.isNull())
                obrazek = &pravidla.mezera;
        } else if (c == u'/') {
            if (pravidla.lomitko.isNull())
                continue;
            obrazek = &pravidla.lomitko;
            posun = platform::pixelsToTwips(pravidla.lomitko.width());
        } else if (c == u'!' && !pravidla.vykricnikMaGlyf) {
            continue;
        } else if (const vestavene::GlyfVyslovnosti* glyf = vestavene::glyfVyslovnosti(c)) {
            obrazek = &glyf->obrazek;
            posun = glyf->sirkaTwips();
        } else {
            continue;
        }
        // The picture is handed over before the advance is added, so x is still its left edge.
        if (obrazek && kresli)
            kresli(*obrazek, x);
        x += posun;
    }
    return x;
}

} // namespace vyslovnost
