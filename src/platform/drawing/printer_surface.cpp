// The drawing surface on printer pages: pixels of 15 twips are scaled to the printer's resolution.
#include "platform/drawing/drawing_surface.h"
#include "platform/numerics.h"

#include <QPagedPaintDevice>

namespace platform::drawing {

namespace {

// White made transparent: what an AND copy of a black-on-white picture leaves on white paper.
QImage whiteTransparent(const QImage& picture) {
    return maskedPicture(picture, picture);
}

// Black made transparent: what an OR copy leaves when no mask went before it.
QImage blackTransparent(const QImage& picture) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0)
                line[x] = 0;
    }
    return result;
}

// A printer's resolution is its dots an inch.
int resolution(const QPagedPaintDevice& printer) {
    return printer.logicalDpiX();
}

// The printable part of the page in the drawing's pixels, 96 an inch.
QSizeF printableSize(const QPagedPaintDevice& printer) {
    return QSizeF(printer.pageLayout().paintRectPixels(resolution(printer)).size()) * 96.0 /
           resolution(printer);
}

} // namespace

PrinterSurface::PrinterSurface(QPagedPaintDevice& printer) : m_printer(printer), m_painter(&printer) {
    const double scale = resolution(printer) / 96.0;
    m_painter.scale(scale, scale);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

PrinterSurface::~PrinterSurface() {
    if (m_painter.isActive())
        endDoc();
}

double PrinterSurface::width() const {
    return printableSize(m_printer).width() * kTwipsPerPixel;
}

double PrinterSurface::height() const {
    return printableSize(m_printer).height() * kTwipsPerPixel;
}

QPainter& PrinterSurface::painter() {
    flushMask();
    return m_painter;
}

bool PrinterSurface::newPage() {
    flushMask();
    const bool ok = m_printer.newPage();
    cls();
    return ok;
}

bool PrinterSurface::endDoc() {
    flushMask();
    return m_painter.end();
}

void PrinterSurface::flushMask() {
    if (!m_pending)
        return;
    const PendingMask pending = *m_pending;
    m_pending.reset();
    m_painter.drawImage(pending.target, whiteTransparent(pending.mask));
}

void PrinterSurface::drawPicture(const QImage& picture, const QRect& target, const QRect& source,
                                 RasterOp op) {
    const QImage part = picture.copy(source);
    switch (op) {
    case RasterOp::And:
        flushMask();
        m_pending = PendingMask{part, target};
        return;
    case RasterOp::Or:
        if (m_pending && m_pending->target == target) {
            const QImage mask = m_pending->mask.scaled(part.size());
            m_pending.reset();
            m_painter.drawImage(target, maskedPicture(part, mask));
            return;
        }
        flushMask();
        m_painter.drawImage(target, blackTransparent(part));
        return;
    case RasterOp::Copy:
        break;
    }
    flushMask();
    m_painter.drawImage(target, part);
}

} // namespace platform::drawing
