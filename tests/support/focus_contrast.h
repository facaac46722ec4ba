// How clearly a drawing stands out: contrast ratios of relative luminance, from 1 (the same lightness) to
// 21 (black on white), the measure a screen reader's guidelines use; 3 is the least they ask of a frame
// or a mark that shows a control's state.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>

namespace testsupport {

constexpr double kZretelnyKontrast = 3.0;

inline double jas(QRgb barva) {
    const auto slozka = [](int hodnota) {
        const double c = hodnota / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * slozka(qRed(barva)) + 0.7152 * slozka(qGreen(barva)) + 0.0722 * slozka(qBlue(barva));
}

inline double kontrast(QRgb a, QRgb b) {
    const double ja = jas(a);
    const double jb = jas(b);
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

// The strongest contrast of a pixel of `po` against the same pixel of `pred`, within the rectangle (the
// whole picture when it is empty): how clearly what was drawn in between shows; 1 when nothing changed.
// Given a ground colour, only pixels that had it count: a frame crossing a black line or a letter does
// not stand out for that.
inline double kontrastZmeny(const QImage& pred, const QImage& po, QRect kde = {},
                            std::optional<QRgb> podklad = {}) {
    const QImage a = pred.convertToFormat(QImage::Format_RGB32);
    const QImage b = po.convertToFormat(QImage::Format_RGB32);
    if (kde.isEmpty())
        kde = b.rect();
    kde &= a.rect() & b.rect();
    double nejvic = 1;
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x)
            if (!podklad || (a.pixel(x, y) & 0xFFFFFFu) == (*podklad & 0xFFFFFFu))
                nejvic = std::max(nejvic, kontrast(a.pixel(x, y), b.pixel(x, y)));
    return nejvic;
}

} // namespace testsupport
