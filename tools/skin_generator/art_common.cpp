/*
 * Supplies the canvases for the skin's pictures and the strokes that several of them share. Glyphs
 * are filled as outlines of a font whose family name sits in one static string, so
 * nactiIkonovePismo has to succeed before kresliGlyf can draw from that font. Art on a transparent
 * canvas ends either as a mask pair, cut by one alpha threshold, or flattened on a ground colour.
 */
#include "art_common.h"

#include "palette.h"

#include <QFontDatabase>
#include <QPainterPath>

namespace skinart {

namespace {

// Empty until the font is loaded, which also serves as the "not loaded yet" sign; a failed load
// leaves it empty, so the next call tries again.
QString& rodinaIkon() {
    static QString rodina;
    return rodina;
}

// Both halves of a pair must use the same limit, or coloured pixels and mask holes would no longer
// coincide: alpha 128 counts as art, 127 does not.
constexpr int kPrahAlfa = 128;

} // namespace

QImage platno(QSize velikost, const QColor& barva) {
    QImage image(velikost, QImage::Format_RGB32);
    image.fill(barva);
    return image;
}

QImage pruhledne(QSize velikost) {
    QImage image(velikost, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void vyhlad(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

bool nactiIkonovePismo() {
    if (!rodinaIkon().isEmpty())
        return true;
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf"));
    if (id < 0)
        return false;
    const QStringList rodiny = QFontDatabase::applicationFontFamilies(id);
    if (rodiny.isEmpty())
        return false;
    rodinaIkon() = rodiny.first();
    return true;
}

void kresliGlyf(QPainter& painter, char16_t kod, const QRectF& box, const QColor& barva) {
    QFont pismo(rodinaIkon());
    pismo.setPixelSize(256);
    QPainterPath cesta;
    cesta.addText(0, 0, pismo, QString(QChar(kod)));
    // The size comes from the glyph's inked bounds, not from font metrics: bounds of 200 x 100 in
    // a box of 20 x 20 give the scale 0.1 and a glyph of 20 x 10. An outline without area draws
    // nothing, which also avoids dividing by zero.
    const QRectF hranice = cesta.boundingRect();
    if (hranice.isEmpty())
        return;
    const qreal meritko = std::min(box.width() / hranice.width(), box.height() / hranice.height());
    painter.save();
    vyhlad(painter);
    // Painter transforms reach the path in reverse order: its centre moves to the origin, is
    // scaled there, then moves to the box's centre.
    painter.translate(box.center());
    painter.scale(meritko, meritko);
    painter.translate(-hranice.center());
    painter.fillPath(cesta, barva);
    painter.restore();
}

QImage obrazekPary(const QImage& art) {
    const QImage zdroj = art.convertToFormat(QImage::Format_ARGB32);
    QImage vysledek(zdroj.size(), QImage::Format_RGB32);
    for (int y = 0; y < zdroj.height(); ++y)
        for (int x = 0; x < zdroj.width(); ++x) {
            const QRgb p = zdroj.pixel(x, y);
            // Edge pixels take the art's own colour at full strength: no blend with any ground, no halo.
            vysledek.setPixel(x, y,
                              qAlpha(p) >= kPrahAlfa ? qRgb(qRed(p), qGreen(p), qBlue(p)) : qRgb(0, 0, 0));
        }
    return vysledek;
}

QImage maskaPary(const QImage& art) {
    const QImage zdroj = art.convertToFormat(QImage::Format_ARGB32);
    QImage vysledek(zdroj.size(), QImage::Format_RGB32);
    for (int y = 0; y < zdroj.height(); ++y)
        for (int x = 0; x < zdroj.width(); ++x)
            vysledek.setPixel(x, y,
                              qAlpha(zdroj.pixel(x, y)) >= kPrahAlfa ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return vysledek;
}

QImage naPodklad(const QImage& art, const QColor& podklad) {
    QImage vysledek = platno(art.size(), podklad);
    QPainter(&vysledek).drawImage(0, 0, art);
    return vysledek;
}

QColor barvaPasu(int y) {
    // Rows above 0 take the top colour and rows from 91 on the bottom one. A channel going from
    // 100 to 191 is 110 at row 10.
    const qreal t = std::clamp(y / 91.0, 0.0, 1.0);
    auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(mix(kRibbonTop.red(), kRibbonBottom.red()), mix(kRibbonTop.green(), kRibbonBottom.green()),
                  mix(kRibbonTop.blue(), kRibbonBottom.blue()));
}

void kresliRamecek(QPainter& painter, const QRectF& r, qreal polomer, const QColor& okraj, qreal sirkaOkraje,
                   const QColor& vypln) {
    painter.save();
    vyhlad(painter);
    // A pen is centred on its path, so the path moves in by half the width and the border stays
    // inside r. Width 0 needs NoPen, because Qt draws a pen of width 0 as a one-pixel line.
    const qreal pul = sirkaOkraje / 2;
    painter.setPen(sirkaOkraje > 0 ? QPen(okraj, sirkaOkraje) : QPen(Qt::NoPen));
    painter.setBrush(vypln);
    painter.drawRoundedRect(r.adjusted(pul, pul, -pul, -pul), polomer, polomer);
    painter.restore();
}

} // namespace skinart
