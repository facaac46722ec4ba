// Picture copies on a raster image with the raster operations the custom-drawn controls use, done pixel by
// pixel so that AND-mask-then-OR-picture gives exactly the same pixels every time.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

namespace platform::drawing {

// The raster operation codes that callers pass, as the picture-copy call names them.
enum class RasterOp : uint32_t {
    Copy = 0xCC0020, // SRCCOPY
    And = 0x8800C6,  // SRCAND: destination := source AND destination
    Or = 0xEE0086,   // SRCPAINT: destination := source OR destination
};

// Copies the part `source` of `picture` onto `target` into `destination`, stretched with the nearest
// source pixel, and combines it with `op`. Parts outside the target are clipped.
void copyPicture(QImage& target, const QRect& destination, const QImage& picture, const QRect& source,
                 RasterOp op);

// The picture of a mask pair as one picture with alpha: transparent where the mask is white, the picture
// elsewhere. Drawn over any ground it gives the pixels of AND-mask-then-OR-picture.
QImage maskedPicture(const QImage& picture, const QImage& mask);

// Forces every pixel of a mask to pure black or pure white (JPEG masks arrive with noise at the edges).
QImage binaryMask(const QImage& mask);

// Sets a picture to black wherever its mask is white, so an OR of it never tints the ground.
QImage blackUnderMask(const QImage& picture, const QImage& mask);

} // namespace platform::drawing
