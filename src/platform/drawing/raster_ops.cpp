/*
 * Copies and combines pictures pixel by pixel, without QPainter, so that And and Or act on exact
 * colour bits. copyPicture() does the transfer, with clipping and nearest-pixel stretching. The
 * other functions prepare masks, in which white marks where the ground shows through and black
 * where the picture stands.
 */
#include "platform/drawing/raster_ops.h"

#include <algorithm>

namespace platform::drawing {

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

bool isWhite(QRgb pixel) {
    return (pixel & 0x00FFFFFFu) == 0x00FFFFFFu;
}

QRgb combine(QRgb target, QRgb source, RasterOp op) {
    switch (op) {
    case RasterOp::And:
        // And with white keeps the target and with black clears it; Or with black keeps it. A mask
        // copied with And followed by its picture with Or therefore leaves the ground around the
        // picture untouched.
        return kOpaque | (target & source);
    case RasterOp::Or:
        return kOpaque | ((target | source) & 0x00FFFFFFu);
    case RasterOp::Copy:
        break;
    }
    return kOpaque | source;
}

} // namespace

void copyPicture(QImage& target, const QRect& destination, const QImage& picture, const QRect& source,
                 RasterOp op) {
    if (picture.isNull() || destination.isEmpty() || source.isEmpty())
        return;
    // The loops below write the target as 32-bit pixels, so any other format is converted in place
    // first.
    if (target.format() != QImage::Format_RGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    const QImage src = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_ARGB32);
    const QRect visible = destination.intersected(target.rect());
    // At its own size an opaque picture is copied row by row: pages and tool bars paint their backgrounds
    // this way on every showing.
    if (op == RasterOp::Copy && source.size() == destination.size() && src.format() == QImage::Format_RGB32) {
        // Source column = target column + offset. With the source at 5 and the destination at 20
        // the offset is -15, so target column 15 is the first that has a source pixel. Clamping
        // both ends here keeps the row copy inside both images.
        const int offset = source.left() - destination.left();
        const int first = std::max(visible.left(), -offset);
        const int last = std::min(visible.right(), src.width() - 1 - offset);
        for (int y = visible.top(); y <= visible.bottom() && first <= last; ++y) {
            const int sy = source.top() + y - destination.top();
            if (sy < 0 || sy >= src.height())
                continue;
            std::copy_n(reinterpret_cast<const QRgb*>(src.constScanLine(sy)) + first + offset, last - first + 1,
                        reinterpret_cast<QRgb*>(target.scanLine(y)) + first);
        }
        return;
    }
    // For 2 source rows stretched to 4 the formula picks 0, 0, 1, 1; for 4 shrunk to 2 it picks 1
    // and 3. The 64-bit products keep large sizes from overflowing.
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        // Nearest source row for the centre of this destination row.
        const int sy = source.top() + static_cast<int>((2LL * (y - destination.top()) + 1) * source.height() /
                                                       (2LL * destination.height()));
        if (sy < 0 || sy >= src.height())
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const int sx = source.left() + static_cast<int>((2LL * (x - destination.left()) + 1) *
                                                            source.width() / (2LL * destination.width()));
            if (sx < 0 || sx >= src.width())
                continue;
            // The source's alpha takes no part: a transparent pixel is combined by its colour bits
            // alone.
            out[x] = combine(out[x], in[sx], op);
        }
    }
}

// Only exactly white mask pixels become transparent; near-white ones stay opaque. The picture may
// serve as its own mask.
QImage maskedPicture(const QImage& picture, const QImage& mask) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage m = mask.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(result.width(), m.width());
    const int h = std::min(result.height(), m.height());
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* maskLine = y < h ? reinterpret_cast<const QRgb*>(m.constScanLine(y)) : nullptr;
        for (int x = 0; x < result.width(); ++x) {
            // Outside the mask nothing of the ground is kept, as AND with black keeps nothing.
            const bool transparent = maskLine && x < w && isWhite(maskLine[x]);
            line[x] = transparent ? 0u : (kOpaque | line[x]);
        }
    }
    return result;
}

QImage binaryMask(const QImage& mask) {
    QImage result = mask.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        // Grey 128 and above becomes white, 127 and below black, so that isWhite() can then decide
        // on a mask with smoothed edges.
        for (int x = 0; x < result.width(); ++x)
            line[x] = qGray(line[x]) >= 128 ? 0xFFFFFFFFu : kOpaque;
    }
    return result;
}

// Blackens the picture where the mask is white, so that a later Or adds nothing to the ground
// there. Pixels beyond the mask's size keep their colour.
QImage blackUnderMask(const QImage& picture, const QImage& mask) {
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    const QImage m = binaryMask(mask);
    const int w = std::min(result.width(), m.width());
    const int h = std::min(result.height(), m.height());
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* maskLine = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (isWhite(maskLine[x]))
                line[x] = kOpaque;
    }
    return result;
}

} // namespace platform::drawing
