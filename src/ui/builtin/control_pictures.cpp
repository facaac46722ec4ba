/*
 * Draws small control pictures in code, at fixed pixel sizes. Button faces and meter pieces are
 * drawn on first use, kept in static arrays and handed out by index, while the flags are drawn
 * anew at each call. The meter pieces come from three helpers, for edges, corners and blocks,
 * which all start from a white picture. The arrays depend on order: the position of a picture or
 * name must match the look or enumerator that selects it.
 */
#include "ui/builtin/control_pictures.h"

#include <QPainter>
#include <array>

namespace vestavene {

namespace {

const QColor kMeridloSvetla(0xD9, 0xDE, 0xE4);
const QColor kMeridloStredni(0xB4, 0xBC, 0xC6);
const QColor kMeridloTmava(0x8C, 0x96, 0xA3);

// The fill is needed because a new QImage of a given size has undefined pixels, and the callers
// leave some of them untouched.
QImage bila(int w, int h) {
    QImage obrazek(w, h, QImage::Format_RGB32);
    obrazek.fill(Qt::white);
    return obrazek;
}

// Edges in three shades of grey, darkest outside.
QImage hrana(int w, int h, bool vodorovna, bool tmavaNaZacatku) {
    QImage obrazek = bila(w, h);
    const QColor odstiny[] = {kMeridloTmava, kMeridloStredni, kMeridloSvetla};
    // The thickness of the edge, across which the greys change: the height of a horizontal edge,
    // the width of a vertical one. The limit of 3 below keeps a thinner edge inside its picture,
    // and what is left of a thicker one stays white: HranaH is 4 high, so rows 0 to 2 are grey and
    // row 3 is white.
    const int delka = vodorovna ? h : w;
    for (int i = 0; i < std::min(3, delka); ++i) {
        const int pozice = tmavaNaZacatku ? i : delka - 1 - i;
        for (int j = 0; j < (vodorovna ? w : h); ++j)
            obrazek.setPixel(vodorovna ? j : pozice, vodorovna ? pozice : j, odstiny[i].rgb());
    }
    return obrazek;
}

// A corner that joins the two edges: the same three greys, darkest outside, with the tip cut off
// diagonally so the frame looks rounded.
QImage roh(int w, int h, bool vlevo, bool nahore) {
    QImage obrazek = bila(w, h);
    const QColor odstiny[] = {kMeridloTmava, kMeridloStredni, kMeridloSvetla};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distances from the outer corner, so one rule serves all four corners.
            const int dx = vlevo ? x : w - 1 - x;
            const int dy = nahore ? y : h - 1 - y;
            // Leaves three pixels white: the corner itself and its two direct neighbours.
            if (dx + dy < 2)
                continue;
            // The smallest of the distances to the two outer sides and to the cut picks the grey.
            // At (1, 1) the cut gives 0, the darkest, which joins (2, 0) and (0, 2) diagonally;
            // (2, 2) gives 2, the lightest, and (3, 3) gives 3 and stays white.
            const int odstin = std::min(std::min(dx, dy), dx + dy - 2);
            if (odstin < 3)
                obrazek.setPixel(x, y, odstiny[odstin].rgb());
        }
    return obrazek;
}

QImage blok(int h, const QColor& nahore, const QColor& dole) {
    QImage obrazek = bila(8, h);
    for (int y = 0; y < h; ++y) {
        // Runs from 0 in the top row to 1 in the bottom row, so both end colours appear exactly; a
        // single row would divide by zero. In progH, row 1 of 6 has t = 0.2, and red from 168 to
        // 76 becomes 149.
        const qreal t = h == 1 ? 0 : static_cast<qreal>(y) / (h - 1);
        const QColor c(static_cast<int>(nahore.red() + (dole.red() - nahore.red()) * t),
                       static_cast<int>(nahore.green() + (dole.green() - nahore.green()) * t),
                       static_cast<int>(nahore.blue() + (dole.blue() - nahore.blue()) * t));
        for (int x = 2; x < 8; ++x) // the left two columns stay white: the gap between blocks
            obrazek.setPixel(x, y, c.rgb());
    }
    return obrazek;
}

QImage nakresliTvarTlacitka(char vzhled) {
    QImage obrazek(105, 41, QImage::Format_RGB32);
    // This grey remains visible in the corners outside the rounded rectangle.
    obrazek.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor okraj = vzhled == 'D'
                             ? QColor(0x5A, 0x6B, 0x7E)
                             : (vzhled == 'A' ? QColor(0x7C, 0x9C, 0xC4) : QColor(0xA8, 0xB0, 0xBA));
    const QColor vypln = vzhled == 'D'
                             ? QColor(0xDC, 0xE1, 0xE7)
                             : (vzhled == 'A' ? QColor(0xF3, 0xF7, 0xFC) : QColor(0xFB, 0xFB, 0xFB));
    p.setPen(QPen(okraj, 1));
    p.setBrush(vypln);
    // The half-pixel offset puts the middle of the 1-pixel pen on pixel centres, from 0.5 to 104.5
    // across, so the straight sides fill the outermost pixels instead of blurring over two.
    p.drawRoundedRect(QRectF(0.5, 0.5, 104, 40), 4, 4);
    return obrazek;
}

QImage nakresliKusMeridla(KusMeridla kus) {
    const QColor zelenaSvetla(0xA8, 0xE0, 0x9C);
    const QColor zelena(0x4C, 0xB0, 0x4A);
    const QColor zelenaTmava(0x2E, 0x85, 0x30);
    switch (kus) {
    case KusMeridla::plocha:
        return bila(482, 312);
    case KusMeridla::HranaH:
        return hrana(504, 4, true, true);
    case KusMeridla::hranad:
        return hrana(499, 3, true, false);
    case KusMeridla::hranaL:
        return hrana(5, 33, false, true);
    case KusMeridla::hranap:
        return hrana(5, 33, false, false);
    case KusMeridla::rohlh:
        return roh(6, 6, true, true);
    case KusMeridla::rohph:
        return roh(5, 7, false, true);
    case KusMeridla::rohld:
        return roh(6, 5, true, false);
    case KusMeridla::rohpd:
        return roh(6, 5, false, false);
    // The three blocks share the middle green where they meet: progH ends in it, progS is all of
    // it and progD starts with it. Changing it in one alone would show a seam when they are
    // stacked.
    case KusMeridla::progH:
        return blok(6, zelenaSvetla, zelena);
    case KusMeridla::progS:
        return blok(5, zelena, zelena);
    case KusMeridla::progD:
        return blok(5, zelena, zelenaTmava);
    }
    return {};
}

} // namespace

QImage tvarTlacitka(char vzhled) {
    // Drawn once: the button repaints its face at every change of its look.
    static const std::array<QImage, 3> tvary{nakresliTvarTlacitka('N'), nakresliTvarTlacitka('A'),
                                             nakresliTvarTlacitka('D')};
    // Any look other than 'A' or 'D' gets the 'N' face.
    return tvary[vzhled == 'A' ? 1 : vzhled == 'D' ? 2 : 0];
}

QImage vlajkaAmericka() {
    QImage obrazek(16, 11, QImage::Format_RGB32);
    const QRgb cervena = qRgb(0xB2, 0x22, 0x34);
    const QRgb modra = qRgb(0x3C, 0x3B, 0x6E);
    // Even rows are red, so the stripes begin and end in red: six red and five white.
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 16; ++x)
            obrazek.setPixel(x, y, y % 2 == 0 ? cervena : qRgb(255, 255, 255));
    // The blue field covers the stripes in columns 0 to 6 and rows 0 to 5, so it must come after
    // them. Its white dots are staggered: columns 1, 3, 5 in the odd rows, and 2, 4, 6 in rows 2
    // and 4.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x)
            obrazek.setPixel(x, y,
                             (x % 2 == 1 && y % 2 == 1) ||
                                     (x % 2 == 0 && y % 2 == 0 && x > 0 && y > 0 && y < 5)
                                 ? qRgb(255, 255, 255)
                                 : modra);
    return obrazek;
}

QImage vlajkaBritska() {
    QImage obrazek(16, 11, QImage::Format_RGB32);
    obrazek.fill(QColor(0x01, 0x21, 0x69));
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cervena(0xC8, 0x10, 0x2E);
    // Each layer covers part of the one before: white diagonals, thinner red ones on them, then
    // the upright cross over both. The red bars lie one pixel inside the white ones, which leaves
    // a white border of one pixel on either side.
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(0, 0), QPointF(16, 11));
    p.drawLine(QPointF(16, 0), QPointF(0, 11));
    p.setPen(QPen(cervena, 1));
    p.drawLine(QPointF(0, 0), QPointF(16, 11));
    p.drawLine(QPointF(16, 0), QPointF(0, 11));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(6, 0, 4, 11), Qt::white);
    p.fillRect(QRect(0, 4, 16, 3), Qt::white);
    p.fillRect(QRect(7, 0, 2, 11), cervena);
    p.fillRect(QRect(0, 5, 16, 1), cervena);
    return obrazek;
}

QImage kusMeridla(KusMeridla kus) {
    // Drawn once: the meter repaints from these pieces, and measures them, at every change of its value.
    static const std::array<QImage, kPocetKusuMeridla> kusy = [] {
        std::array<QImage, kPocetKusuMeridla> vsechny;
        // Casting the counter to the enum works because the enumerators run from 0 without gaps;
        // the count must grow with them, or a new piece would be indexed past the array.
        for (int k = 0; k < kPocetKusuMeridla; ++k)
            vsechny[static_cast<size_t>(k)] = nakresliKusMeridla(static_cast<KusMeridla>(k));
        return vsechny;
    }();
    return kusy[static_cast<size_t>(kus)];
}

const char* nazevKusuMeridla(KusMeridla kus) {
    // In the order of the enumerators, since the value is the index.
    static const char* const nazvy[] = {"plocha", "HranaH", "hranad", "hranaL", "hranap", "rohlh",
                                        "rohph",  "rohld",  "rohpd",  "progH",  "progS",  "progD"};
    return nazvy[static_cast<int>(kus)];
}

} // namespace vestavene
