// Drawing helpers shared by the default skin's pictures: grounds, icon-font glyphs, mask pairs, frames.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace skinart {

// An opaque picture filled with one colour, and a transparent one for art that becomes a mask pair.
QImage platno(QSize velikost, const QColor& barva);
QImage pruhledne(QSize velikost);
// A painter with smooth edges on a picture.
void vyhlad(QPainter& painter);

// Loads the icon font once; false when it is not installed.
bool nactiIkonovePismo();
// A glyph of the icon font, scaled to fit `box` inside the picture and centred there.
void kresliGlyf(QPainter& painter, char16_t kod, const QRectF& box, const QColor& barva);

// Art with alpha turned into the two files of a mask pair: the picture is the art where it covers at least
// half a pixel and black elsewhere; the mask is black under the art and white elsewhere.
QImage obrazekPary(const QImage& art);
QImage maskaPary(const QImage& art);
// Art laid on a ground colour, for pictures that are copied without a mask.
QImage naPodklad(const QImage& art, const QColor& podklad);

// The colour of the tool-bar strip at a height, so that faces and edge pieces match it exactly.
QColor barvaPasu(int y);

// A frame with rounded corners, its border and a centre colour.
void kresliRamecek(QPainter& painter, const QRectF& r, qreal polomer, const QColor& okraj, qreal sirkaOkraje,
                   const QColor& vypln);

} // namespace skinart
