/*
 * Turns drawing calls in twips into QPainter work in whole pixels. The base class converts
 * coordinates, builds pens and keeps the current position, then hands the work to painter(),
 * drawShape() and drawPicture(), which the concrete surfaces supply or override. RasterSurface
 * paints on its image in two ways: through a QPainter that stays open between calls, and by
 * writing pixels directly. The painter must be closed before each direct write, resize or
 * hand-over of the image, which is what endPainting() is for.
 */
#include "platform/drawing/drawing_surface.h"

#include "platform/numerics.h"

#include <QFontMetrics>
#include <QPolygon>
#include <cmath>

namespace platform::drawing {

namespace {

// Lengths alternate dash and gap, in units of the pen's width. An empty pattern tells pen() to
// leave the line solid.
QVector<qreal> dashPattern(DrawStyle style) {
    switch (style) {
    case DrawStyle::Dash:
        return {6, 2};
    case DrawStyle::Dot:
        return {1, 1};
    case DrawStyle::DashDot:
        return {6, 2, 1, 2};
    case DrawStyle::DashDotDot:
        return {6, 2, 1, 2, 1, 2};
    default:
        return {};
    }
}

// The arrow face draws "3" and "4" (and the up and down arrows "5" and "6") as filled triangles in a cell
// one em wide; its other characters stay blank.
void drawArrow(QPainter& painter, QChar glyph, const QRect& cell, const QColor& colour) {
    // A fifth of the cell stays blank on each side: in a 20-pixel cell the margin is 4 and the
    // triangle spans pixels 4 to 15.
    const int m = cell.width() / 5;
    const QRect r = cell.adjusted(m, m, -m, -m);
    QPolygon triangle;
    if (glyph == u'3')
        triangle << QPoint(r.right(), r.top()) << QPoint(r.left(), r.center().y()) << r.bottomRight();
    else if (glyph == u'4')
        triangle << r.topLeft() << QPoint(r.right(), r.center().y()) << r.bottomLeft();
    else if (glyph == u'5')
        triangle << r.bottomLeft() << QPoint(r.center().x(), r.top()) << r.bottomRight();
    else if (glyph == u'6')
        triangle << r.topLeft() << QPoint(r.center().x(), r.bottom()) << r.topRight();
    else
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
}

} // namespace

DrawingSurface::~DrawingSurface() = default;

QPoint DrawingSurface::toPixels(double x, double y) {
    return {twipsToPixels(x), twipsToPixels(y)};
}

QPen DrawingSurface::pen(uint32_t bgr) const {
    if (m_drawStyle == DrawStyle::Transparent)
        return Qt::NoPen;
    QPen result(colorFromBgr(bgr));
    // setDrawWidth() keeps the width at 1 or more, so this never becomes Qt's zero-width cosmetic
    // pen.
    result.setWidth(m_drawWidth);
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    // Only thin lines take a dash style, as on the platform's pens.
    if (m_drawWidth == 1 && !dashPattern(m_drawStyle).isEmpty())
        result.setDashPattern(dashPattern(m_drawStyle));
    return result;
}

// Only the position is reset here; RasterSurface::cls() calls this and then repaints its image.
void DrawingSurface::cls() {
    m_currentX = 0;
    m_currentY = 0;
}

void DrawingSurface::drawShape(const QPen& pen, const QBrush& brush,
                               const std::function<void(QPainter&)>& shape) {
    // Pen and brush are set on every call because the painter is shared and still holds what the
    // previous drawing left in it.
    QPainter& p = painter();
    p.setPen(pen);
    p.setBrush(brush);
    shape(p);
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, std::optional<uint32_t> bgr) {
    const QPoint a = toPixels(x1, y1);
    const QPoint b = toPixels(x2, y2);
    drawShape(pen(bgr.value_or(m_foreColor)), Qt::NoBrush, [&](QPainter& p) { p.drawLine(a, b); });
    // The position keeps the caller's twips, not the rounded pixels, so a chain of lines gathers
    // no rounding error.
    m_currentX = x2;
    m_currentY = y2;
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, std::optional<uint32_t> bgr) {
    const QRect r = QRect(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    // A QRect built from two corners includes both, and drawRect() with a one-pixel pen reaches
    // one pixel past the size it is given. Corners at pixels 0 and 10 make a width of 11, cut to
    // 10, and the outline then lies on 0 and 10.
    drawShape(pen(bgr.value_or(m_foreColor)), Qt::NoBrush,
              [&](QPainter& p) { p.drawRect(r.adjusted(0, 0, -1, -1)); });
    m_currentX = x2;
    m_currentY = y2;
}

void DrawingSurface::filledBox(double x1, double y1, double x2, double y2, std::optional<uint32_t> bgr) {
    const QRect r = QRect(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    const QColor colour = colorFromBgr(bgr.value_or(m_foreColor));
    // With no pen only the rectangle's own pixels are filled: corners at pixels 0 and 10 fill 0 to
    // 9. The draw style has no effect here.
    drawShape(Qt::NoPen, colour, [&](QPainter& p) { p.drawRect(r.adjusted(0, 0, -1, -1)); });
    m_currentX = x2;
    m_currentY = y2;
}

void DrawingSurface::circle(double x, double y, double radius, std::optional<uint32_t> bgr) {
    const QPoint centre = toPixels(x, y);
    const int r = twipsToPixels(radius);
    drawShape(pen(bgr.value_or(m_foreColor)), Qt::NoBrush, [&](QPainter& p) { p.drawEllipse(centre, r, r); });
    // The position moves to the centre, not to a point on the edge.
    m_currentX = x;
    m_currentY = y;
}

QString DrawingSurface::numberText(double value) {
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints as 0.3. Zero gets the
    // leading blank as well.
    QString text = QString::number(value, 'g', 15);
    return value >= 0 ? QStringLiteral(" ") + text : text;
}

void DrawingSurface::print(const QString& text) {
    printText(text, true);
}
void DrawingSurface::printInline(const QString& text) {
    printText(text, false);
}
void DrawingSurface::printNumber(double value) {
    printText(numberText(value), true);
}

double DrawingSurface::textWidth(const QString& text) const {
    const QFont qfont = toQFont(m_font);
    // Must agree with printText(), which gives each arrow character a cell one em wide, even one
    // that draws nothing.
    if (isArrowFace(m_font.name))
        return pixelsToTwips(static_cast<int>(text.size()) * qfont.pixelSize());
    return pixelsToTwips(QFontMetrics(qfont).horizontalAdvance(text));
}

double DrawingSurface::textHeight(const QString& text) const {
    // Each line break adds a line, so "A" and an empty text count as one and "A\nB" as two.
    const int lines = std::max<qsizetype>(1, text.count(u'\n') + 1);
    return pixelsToTwips(QFontMetrics(toQFont(m_font)).height() * static_cast<int>(lines));
}

void DrawingSurface::printText(const QString& text, bool newLine) {
    QPainter& p = painter();
    const QFont qfont = toQFont(m_font);
    const QColor colour = colorFromBgr(m_foreColor);
    const QFontMetrics metrics(qfont);
    const QPoint origin = toPixels(m_currentX, m_currentY);
    if (isArrowFace(m_font.name)) {
        const int em = qfont.pixelSize();
        for (qsizetype i = 0; i < text.size(); ++i)
            drawArrow(p, text[i], QRect(origin.x() + static_cast<int>(i) * em, origin.y(), em, em), colour);
    } else {
        p.setFont(qfont);
        p.setPen(colour);
        // drawText() takes the baseline, while the current position is the top of the text, hence
        // the ascent.
        p.drawText(QPoint(origin.x(), origin.y() + metrics.ascent()), text);
    }
    if (newLine) {
        m_currentX = 0;
        // Moves down by one line of the current font, whatever the text was.
        m_currentY += textHeight();
    } else {
        m_currentX += textWidth(text);
    }
}

void DrawingSurface::paintPicture(const QImage& picture, double x1, double y1, const PictureArea& area,
                                  RasterOp op) {
    if (picture.isNull())
        return;
    const double ownW = pixelsToTwips(picture.width());
    const double ownH = pixelsToTwips(picture.height());
    const QPoint at = toPixels(x1, y1);
    const QRect target(
        at, QSize(twipsToPixels(area.width1.value_or(ownW)), twipsToPixels(area.height1.value_or(ownH))));
    // The size left out is the whole picture's even when x2 or y2 is given, so the source may run
    // past the picture's edge. On an image copyPicture() skips those pixels and leaves the target
    // as it was.
    const QRect source(
        toPixels(area.x2.value_or(0), area.y2.value_or(0)),
        QSize(twipsToPixels(area.width2.value_or(ownW)), twipsToPixels(area.height2.value_or(ownH))));
    drawPicture(picture, target, source, op);
}

// ---- RasterSurface

RasterSurface::RasterSurface(QSize pixels) : m_image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32) {
    // The size is at least 1 by 1 because a null image could be neither filled nor painted on.
    m_image.fill(colorFromBgr(backColor()));
}

RasterSurface::~RasterSurface() {
    endPainting();
}

double RasterSurface::width() const {
    return pixelsToTwips(m_image.width());
}
double RasterSurface::height() const {
    return pixelsToTwips(m_image.height());
}

void RasterSurface::endPainting() const {
    // Destroying the QPainter ends it. The member is mutable so that the const image() can do
    // this.
    m_painter.reset();
}

const QImage& RasterSurface::image() const {
    endPainting();
    return m_image;
}

QPainter& RasterSurface::painter() {
    // Opened on first use and again after each endPainting(). Shapes get hard pixel edges; only
    // text is smoothed.
    if (!m_painter) {
        m_painter.emplace(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *m_painter;
}

void RasterSurface::resize(QSize pixels) {
    pixels = pixels.expandedTo(QSize(1, 1));
    if (pixels == m_image.size())
        return;
    endPainting();
    QImage grown(pixels, QImage::Format_RGB32);
    grown.fill(colorFromBgr(backColor()));
    // Copies at the same size from the top left corner; when the surface shrinks, copyPicture()
    // clips what no longer fits.
    copyPicture(grown, m_image.rect(), m_image, m_image.rect(), RasterOp::Copy);
    m_image = grown;
}

void RasterSurface::setPicture(const QImage& picture) {
    m_picture = picture;
    // Shows the new background at once, so everything drawn before is lost and the position
    // returns to 0, 0.
    cls();
}

void RasterSurface::cls() {
    DrawingSurface::cls();
    endPainting();
    // The colour goes first because the picture may be smaller than the surface.
    m_image.fill(colorFromBgr(backColor()));
    if (!m_picture.isNull())
        copyPicture(m_image, m_picture.rect(), m_picture, m_picture.rect(), RasterOp::Copy);
}

void RasterSurface::drawPicture(const QImage& picture, const QRect& target, const QRect& source,
                                RasterOp op) {
    endPainting();
    copyPicture(m_image, target, picture, source, op);
}

void RasterSurface::drawShape(const QPen& pen, const QBrush& brush,
                              const std::function<void(QPainter&)>& shape) {
    if (drawMode() == DrawMode::CopyPen) {
        DrawingSurface::drawShape(pen, brush, shape);
        return;
    }
    // Other pen modes combine the pen with the pixels under it: paint the shape's coverage first.
    QImage coverage(m_image.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop below reads any alpha other than 0 as part
    // of the shape.
    coverage.fill(Qt::transparent);
    {
        QPainter p(&coverage);
        QPen mark = pen;
        if (mark.style() != Qt::NoPen)
            mark.setColor(Qt::white);
        p.setPen(mark);
        p.setBrush(brush.style() == Qt::NoBrush ? QBrush() : QBrush(Qt::white));
        shape(p);
    }
    // A filled shape has no pen, so its brush gives the colour to combine.
    const QRgb penColour = (pen.style() != Qt::NoPen ? pen.color() : brush.color()).rgb() & 0x00FFFFFFu;
    endPainting();
    for (int y = 0; y < m_image.height(); ++y) {
        const auto* c = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        // scanLine() detaches the image from copies that share its pixels, so those keep their old
        // content.
        auto* out = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            if (qAlpha(c[x]) == 0)
                continue;
            const QRgb screen = out[x] & 0x00FFFFFFu;
            QRgb result = screen;
            // On a white pixel Invert gives black. XorPen drawn twice restores the screen:
            // 0xFF0000 with pen 0x00FF00 gives 0xFFFF00, then 0xFF0000 again. MergePenNot with a
            // black pen acts as Invert, and with a white pen gives white.
            switch (drawMode()) {
            case DrawMode::Invert:
                result = ~screen;
                break;
            case DrawMode::XorPen:
                result = penColour ^ screen;
                break;
            case DrawMode::MergePenNot:
                result = penColour | ~screen;
                break;
            case DrawMode::CopyPen:
                result = penColour;
                break;
            }
            // The complement also flips the top byte, so it is masked off and set to opaque.
            out[x] = 0xFF000000u | (result & 0x00FFFFFFu);
        }
    }
}

} // namespace platform::drawing
