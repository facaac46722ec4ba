// Button faces, list frames, scroll-bar parts, tool-bar and menu pieces, letter tiles and progress pieces.
#include "art_frames.h"

#include "art_common.h"
#include "palette.h"

#include <QLinearGradient>

namespace skinart {

namespace {

// What a state decides about a frame: border colour, border width and centre colour. The drawing
// code below takes these values and needs few tests of the state itself.
struct Vzhled {
    QColor okraj;
    qreal sirka;
    QColor vypln;
};

// The three looks of a push button: calm, lit, pressed.
Vzhled vzhledTlacitka(QChar stav) {
    if (stav == u'A')
        return {kAccent, 1.5, kAccentPale};
    if (stav == u'D')
        return {kAccentDark, 2, kAccentLight};
    // Any letter other than A and D ends here, N included.
    return {kLineStrong, 1, kFrameCentre};
}

// The three looks of a list frame: the centre stays white, the border carries the state. The list draws the
// current and flagged rows with the first look while it has the focus and with the third one without, so
// the strongest border marks where the keys go; the second look is the hovered row's.
Vzhled vzhledRamecku(QChar stav) {
    if (stav == u'A')
        return {QColor(0x8F, 0xB3, 0xDD), 1.5, kFrameCentre};
    if (stav == u'D')
        return {kLineStrong, 2.5, kFrameCentre};
    // The fallback for N and every unlisted letter is the strong accent border, not a faint one.
    return {kAccent, 2.5, kFrameCentre};
}

} // namespace

QImage tlacitko(QChar stav, QSize velikost) {
    QImage image = platno(velikost, kGroundLight);
    QPainter p(&image);
    // The button is painted in two passes, since kresliRamecek fills with one flat colour: first
    // the border round a transparent centre, then the gradient face inside it.
    const Vzhled v = vzhledTlacitka(stav);
    const QRectF r(0.5, 0.5, velikost.width() - 1, velikost.height() - 1);
    QLinearGradient prechod(0, 0, 0, velikost.height());
    prechod.setColorAt(0, v.vypln.lighter(103));
    // A pressed face ends in its plain colour, while the other states darken slightly towards the
    // bottom.
    prechod.setColorAt(1, stav == u'D' ? v.vypln : v.vypln.darker(103));
    kresliRamecek(p, r, 8, v.okraj, v.sirka, Qt::transparent);
    // kresliRamecek restores the painter on leaving, so its smoothing is gone and has to be set
    // again for the face.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(prechod);
    // The face begins where the border ends: with a width of 1.5 it starts 2 px from the picture's
    // edge, and its corner radius shrinks from 8 to 6.5 so that both curves stay parallel.
    p.drawRoundedRect(r.adjusted(v.sirka, v.sirka, -v.sirka, -v.sirka), 8 - v.sirka, 8 - v.sirka);
    return image;
}

QImage kusRamecku(QChar stav, int sloupec, int radek, QSize velikost) {
    // The whole frame is drawn once, three pieces wide and high, and cut: the pieces meet without seams.
    const int w = velikost.width();
    const int h = velikost.height();
    QImage cely = platno(QSize(3 * w, 3 * h), kFrameCentre);
    {
        // The inner block ends the painter before the finished frame is copied from.
        QPainter p(&cely);
        const Vzhled v = vzhledRamecku(stav);
        kresliRamecek(p, QRectF(0, 0, 3 * w, 3 * h), 6, v.okraj, v.sirka, v.vypln);
    }
    // Column and row run from 0 to 2. For pieces of 10 x 8, column 2 and row 0 cut the top right
    // corner at (20, 0).
    return cely.copy(sloupec * w, radek * h, w, h);
}

QImage sipkaPosuvniku(bool nahoru, QChar stav, QSize velikost) {
    QImage image = platno(velikost, kTrack);
    QPainter p(&image);
    vyhlad(p);
    // The normal state is the bare arrow on the track; hovered and pressed ones get a plate first,
    // whose border width 0 means no outline.
    if (stav != u'N')
        kresliRamecek(p, QRectF(1, 1, velikost.width() - 2, velikost.height() - 2), 4, Qt::transparent, 0,
                      stav == u'A' ? QColor(0xD3, 0xDD, 0xE9) : kAccentLight);
    const qreal cx = velikost.width() / 2.0;
    const qreal cy = velikost.height() / 2.0;
    // The sign turns the same three points over. In a 16 x 16 picture the down arrow runs (4, 6),
    // (8, 10), (12, 6) and the up arrow (4, 10), (8, 6), (12, 10).
    const qreal s = nahoru ? -1 : 1;
    QPen pero(stav == u'D' ? kAccentDark : kInkSoft, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pero);
    const QPointF body[] = {{cx - 4, cy - 2 * s}, {cx, cy + 2 * s}, {cx + 4, cy - 2 * s}};
    p.drawPolyline(body, 3);
    return image;
}

QImage drahaPosuvniku(QSize velikost) {
    QImage image = platno(velikost, kTrack);
    QPainter p(&image);
    p.setPen(QColor(0xDD, 0xE4, 0xEC));
    // Only the leftmost column differs from the track colour, and every row is alike, so the
    // picture can be repeated or stretched in height without a visible joint.
    p.drawLine(0, 0, 0, velikost.height() - 1);
    return image;
}

QColor barvaJezdce(QChar stav) {
    if (stav == u'A')
        return QColor(0x93, 0xA5, 0xBA);
    if (stav == u'D')
        return kAccent;
    return QColor(0xB4, 0xC1, 0xD0);
}

QImage castJezdce(Cast cast, QChar stav, QSize velikost) {
    // The thumb is one pill of a width of 9 px on the track: its ends carry the round caps, its body and
    // grip are straight rows of the same pill.
    const int w = velikost.width();
    const int delkaKonce = 6;
    // The pill picture is 14 rows high: two ends of 6 and 2 rows between them, with one empty row
    // of track above and below the pill.
    QImage pilulka = platno(QSize(w, 2 * delkaKonce + 2), kTrack);
    {
        QPainter p(&pilulka);
        vyhlad(p);
        p.setPen(Qt::NoPen);
        p.setBrush(barvaJezdce(stav));
        p.drawRoundedRect(QRectF(4, 1, w - 8, pilulka.height() - 2), 4.5, 4.5);
    }
    // The top cap ends at y = 5.5 and the bottom one starts at 8.5, so row 6 crosses the pill
    // where its sides are straight.
    const QImage radekTela = pilulka.copy(0, delkaKonce, w, 1);
    switch (cast) {
    case Cast::Horni:
        return pilulka.copy(0, 0, w, velikost.height());
    case Cast::Dolni:
        // The lower end is counted from the bottom: a height of 6 takes rows 8 to 13. Both ends
        // can be at most 14 rows high before the copy leaves the pill.
        return pilulka.copy(0, pilulka.height() - velikost.height(), w, velikost.height());
    case Cast::Telo:
    case Cast::Uchop:
        break;
    }
    // Stretching a single row gives a body of any height whose edges line up with the caps.
    QImage image = radekTela.scaled(velikost);
    if (cast == Cast::Uchop) {
        QPainter p(&image);
        p.setPen(stav == u'D' ? QColor(0xE6, 0xEF, 0xF9) : QColor(0xF4, 0xF7, 0xFA));
        // Three grip lines lie at rows 2, 5 and 8, so the piece needs at least 9 rows. At a width
        // of 17 they span x 6 to 10, inside the pill's 4 to 13.
        for (int i = 0; i < 3; ++i)
            p.drawLine(6, 2 + 3 * i, w - 7, 2 + 3 * i);
    }
    return image;
}

QImage pasNastroju(QSize velikost) {
    QImage image(velikost, QImage::Format_RGB32);
    for (int y = 0; y < velikost.height(); ++y) {
        const QRgb barva = barvaPasu(y).rgb();
        // A row of RGB32 is an array of QRgb, so it can be filled directly; rgb() gives opaque
        // values, as this format expects.
        auto* radek = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(radek, radek + velikost.width(), barva);
    }
    return image;
}

QImage okrajSkupiny(bool levy, QSize velikost) {
    QImage image = pasNastroju(velikost);
    QPainter p(&image);
    // The separator is two columns, a dark line and a light one to its right. For the left edge
    // they are x 1 and 2; for the right edge they are the last two columns.
    const int x = levy ? 1 : velikost.width() - 2;
    // The line runs from 8 px below the top to 8 px above the bottom and fades at both ends into
    // the strip's own colours at those heights. The picture must be higher than 16 px for the line
    // to exist.
    QLinearGradient cara(0, 8, 0, velikost.height() - 8);
    cara.setColorAt(0, barvaPasu(8));
    cara.setColorAt(0.5, kLineStrong);
    cara.setColorAt(1, barvaPasu(velikost.height() - 8));
    p.fillRect(QRect(x, 8, 1, velikost.height() - 16), cara);
    p.fillRect(QRect(x + 1, 8, 1, velikost.height() - 16), QColor(255, 255, 255, 150));
    return image;
}

QImage tlacitkoNastroju(QChar stav, QSize velikost) {
    // The face lies 6 px below the strip's top; its ground is the strip's own colours at those heights.
    QImage image(velikost, QImage::Format_RGB32);
    for (int y = 0; y < velikost.height(); ++y)
        for (int x = 0; x < velikost.width(); ++x)
            image.setPixel(x, y, barvaPasu(y + 6).rgb());
    // A normal button is just the strip, so it shows no face until it is hovered or pressed.
    if (stav == u'N')
        return image;
    QPainter p(&image);
    const QRectF r(1, 1, velikost.width() - 2, velikost.height() - 2);
    // The hovered face is translucent white, which lets the strip's gradient show through; the
    // other face is laid in the pressed colours.
    if (stav == u'A')
        kresliRamecek(p, r, 6, QColor(0xB9, 0xCE, 0xE6), 1, QColor(255, 255, 255, 200));
    else
        kresliRamecek(p, r, 6, kAccent, 1.5, kAccentLight);
    return image;
}

QImage polozkaMenu(bool vybrana, bool podMysi, QSize velikost) {
    QImage image = platno(velikost, QColor(0xE3, 0xEA, 0xF3));
    QPainter p(&image);
    vyhlad(p);
    // An idle item is the flat colour that pasMenu also uses, so it merges with the bar; change
    // both together.
    if (!vybrana && !podMysi)
        return image;
    const QColor vypln = vybrana ? kFrameCentre : QColor(0xF0, 0xF5, 0xFB);
    // The accent border appears only on an item that is both selected and hovered; either state
    // alone gets the softer border.
    kresliRamecek(p, QRectF(1, 2, velikost.width() - 2, velikost.height() - 3), 5,
                  vybrana && podMysi ? kAccent : QColor(0xC6, 0xD4, 0xE5), 1, vypln);
    if (vybrana)
        p.fillRect(QRectF(12, velikost.height() - 3, velikost.width() - 24, 2), kAccent);
    return image;
}

QImage pasMenu(QSize velikost) {
    QImage image = platno(velikost, QColor(0xE3, 0xEA, 0xF3));
    QPainter p(&image);
    p.setPen(kLine);
    p.drawLine(0, velikost.height() - 1, velikost.width() - 1, velikost.height() - 1);
    return image;
}

// The normal letter has no case of its own: n and any unknown letter take the default branch, the
// only one with an extra line near the bottom edge.
QImage dlazdice(QChar druh, QSize velikost) {
    QImage image = platno(velikost, kFrameCentre);
    QPainter p(&image);
    const QRectF r(1, 1, velikost.width() - 2, velikost.height() - 2);
    switch (druh.unicode()) {
    case u'a':
        kresliRamecek(p, r, 7, kAccent, 1.5, kAccentPale);
        break;
    case u'w':
        kresliRamecek(p, r, 7, kDue, 1.5, kDueLight);
        break;
    case u'r':
        kresliRamecek(p, r, 7, kGood, 1.5, kGoodLight);
        break;
    case u'g': {
        kresliRamecek(p, r, 7, QColor(0xDD, 0xE4, 0xEC), 1, QColor(0xF6, 0xF8, 0xFB));
        break;
    }
    default:
        kresliRamecek(p, r, 7, kLineStrong, 1, kFrameCentre);
        p.setPen(QColor(0xE6, 0xEB, 0xF1));
        p.drawLine(QPointF(7, velikost.height() - 3.5),
                   QPointF(velikost.width() - 8, velikost.height() - 3.5));
        break;
    }
    return image;
}

QImage kusPrubehu(const QColor& barva, QSize velikost) {
    QImage image(velikost, QImage::Format_RGB32);
    for (int y = 0; y < velikost.height(); ++y) {
        // The top row is lighter and the bottom row darker than the body. With a height of 1 the
        // first test wins and the only row is the light one. All columns are equal, so pieces join
        // sideways without seams.
        const QColor c =
            y == 0 ? barva.lighter(125) : (y == velikost.height() - 1 ? barva.darker(112) : barva);
        for (int x = 0; x < velikost.width(); ++x)
            image.setPixel(x, y, c.rgb());
    }
    return image;
}

QImage stupniceUrovne(QSize velikost) {
    QImage image = platno(velikost, kFrameCentre);
    QPainter p(&image);
    // The colours are spread over the full width given, with the middle colour at exactly half of
    // it, so a narrower picture squeezes the scale instead of cutting it.
    QLinearGradient prechod(0, 0, velikost.width(), 0);
    prechod.setColorAt(0, kBad);
    prechod.setColorAt(0.5, kDue);
    prechod.setColorAt(1, kGood);
    p.fillRect(image.rect(), prechod);
    p.fillRect(QRect(0, 0, velikost.width(), 1), QColor(255, 255, 255, 90));
    return image;
}

} // namespace skinart
