#include "ui/builtin/gallows_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vestavene {
namespace {

constexpr int kSirka = 300, kVyska = 406;
const QColor kDrevo(0x6b, 0x45, 0x22);
const QColor kTrava(0x3f, 0x8f, 0x3a);
const QColor kProvaz(0xb8, 0x93, 0x4a);
const QColor kPostava(0x20, 0x20, 0x20);

// Each stage adds one piece to the ones before it.
void kresliKus(QPainter& p, int kus) {
    const QPen drevo(kDrevo, 14, Qt::SolidLine, Qt::RoundCap);
    const QPen postava(kPostava, 7, Qt::SolidLine, Qt::RoundCap);
    switch (kus) {
    case 0: {
        QPainterPath kopec;
        kopec.moveTo(10, 396);
        kopec.cubicTo(60, 340, 160, 340, 210, 396);
        kopec.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kTrava);
        p.drawPath(kopec);
        break;
    }
    case 1:
        p.setPen(drevo);
        p.drawLine(70, 360, 70, 40);
        break;
    case 2:
        p.setPen(drevo);
        p.drawLine(64, 40, 230, 40);
        break;
    case 3:
        p.setPen(drevo);
        p.drawLine(70, 100, 130, 40);
        break;
    case 4:
        p.setPen(QPen(kProvaz, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(220, 46, 220, 110);
        break;
    case 5:
        p.setPen(postava);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(220, 138), 28, 28);
        break;
    case 6:
        p.setPen(postava);
        p.drawLine(220, 166, 220, 270);
        break;
    case 7:
        p.setPen(postava);
        p.drawLine(220, 190, 180, 240);
        p.drawLine(220, 190, 260, 240);
        break;
    case 8:
        p.setPen(postava);
        p.drawLine(220, 270, 188, 340);
        break;
    default:
        p.setPen(postava);
        p.drawLine(220, 270, 252, 340);
        // The crossed eyes of the hanged man.
        p.setPen(QPen(kPostava, 3));
        for (const double x : {210.0, 230.0}) {
            p.drawLine(QPointF(x - 5, 128), QPointF(x + 5, 138));
            p.drawLine(QPointF(x - 5, 138), QPointF(x + 5, 128));
        }
        break;
    }
}

} // namespace

QImage stupenSibenice(int stupen) {
    const int posledni = std::clamp(stupen, 0, kStupnuSibenice - 1);
    QImage obrazek(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    for (int kus = 0; kus <= posledni; ++kus)
        kresliKus(p, kus);
    return obrazek;
}

} // namespace vestavene
