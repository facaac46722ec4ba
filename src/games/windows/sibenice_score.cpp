/*
 * Paints the strip from a kept background and two counts passed in by the caller. ZobrazSibenici
 * redraws everything and keeps no counts; PaintPicture stores the background and redraws with zero
 * counts, so a score shown before it has to be drawn again.
 */
#include "games/windows/sibenice_score.h"

#include "ui/skin/c_skiny.h"

#include <cmath>

namespace games {
namespace {

constexpr double kRozestup = 300, kDruhaRada = 400, kStredPopisku = 150;

} // namespace

SibeniceScore::SibeniceScore(QWidget* parent) : SurfaceWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SibeniceScore::PaintPicture(const QImage& obrazek, double x1, double y1,
                                 const platform::drawing::PictureArea& oblast) {
    m_pozadi = {obrazek, x1, y1, oblast};
    ZobrazSibenici(0, 0);
}

void SibeniceScore::ZobrazSibenici(int dobre, int spatne) {
    platform::drawing::RasterSurface& s = surface();
    s.cls();
    m_pozadi.nakresli(s);
    double x0 = 0;
    if (dobre > 0 || spatne > 0) {
        s.setCurrentX(0);
        s.setCurrentY(kStredPopisku - s.textHeight() / 2);
        s.printInline(QStringLiteral("Skóre: "));
        x0 = std::round(s.textWidth(QStringLiteral("Skóre:  ")));
    }
    const C_Skiny* skin = Skiny();
    const QImage kvet = skin ? skin->GameHangmanFlower() : QImage();
    const QImage kriz = skin ? skin->GameHangmanCross() : QImage();
    for (int i = 0; i < dobre; ++i)
        s.paintPicture(kvet, x0 + i * kRozestup, 0);
    // With dobre = 2 and spatne = 1 the cross lands at y = 400 under the first flower; with no
    // flowers it takes y = 0.
    for (int i = 0; i < spatne; ++i)
        s.paintPicture(kriz, x0 + i * kRozestup, dobre > 0 ? kDruhaRada : 0);
    update();
}

} // namespace games
