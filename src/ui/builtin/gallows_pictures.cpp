/*
 * Draws the hangman picture for a given stage on a transparent background. Every call starts from
 * the hill and adds the stages one after another up to the one asked for, so a picture contains
 * all the earlier ones. Straight pieces come from a table indexed by stage, while the hill, head
 * and eyes have code of their own. All coordinates are fixed pixels that fit together by hand.
 */
#include "ui/builtin/gallows_pictures.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <vector>

namespace vestavene {
namespace {

constexpr int kSirka = 300, kVyska = 406;
const QColor kDrevo(0x6b, 0x45, 0x22);
const QColor kTrava(0x3f, 0x8f, 0x3a);
const QColor kProvaz(0xb8, 0x93, 0x4a);
const QColor kPostava(0x20, 0x20, 0x20);
// The head spans y 110 to 166 with the radius below: the rope ends at its top and the body starts
// at its bottom, so moving it means changing those lines in the table too.
const QPointF kHlava(220, 138);
constexpr double kPolomerHlavy = 28;

// The straight pieces of each stage: the post, the beam, the brace, the rope, then the body, the arms
// and the legs. The hill (0) and the head (5) are drawn apart.
struct Kus {
    QPen pero;
    std::vector<QLineF> cary;
};

const std::array<Kus, kStupnuSibenice>& kusy() {
    const QPen drevo(kDrevo, 14, Qt::SolidLine, Qt::RoundCap);
    const QPen provaz(kProvaz, 5, Qt::SolidLine, Qt::RoundCap);
    const QPen postava(kPostava, 7, Qt::SolidLine, Qt::RoundCap);
    static const std::array<Kus, kStupnuSibenice> tabulka{{
        {postava, {}},
        {drevo, {QLineF(70, 360, 70, 40)}},
        {drevo, {QLineF(64, 40, 230, 40)}},
        {drevo, {QLineF(70, 100, 130, 40)}},
        {provaz, {QLineF(220, 46, 220, 110)}},
        {postava, {}},
        {postava, {QLineF(220, 166, 220, 270)}},
        {postava, {QLineF(220, 190, 180, 240), QLineF(220, 190, 260, 240)}},
        {postava, {QLineF(220, 270, 188, 340)}},
        {postava, {QLineF(220, 270, 252, 340)}},
    }};
    return tabulka;
}

void kresliKopec(QPainter& p) {
    QPainterPath kopec;
    kopec.moveTo(10, 396);
    // The curve rises only three quarters of the way to its control points, so the hill's top is
    // at y 354, not 340.
    kopec.cubicTo(60, 340, 160, 340, 210, 396);
    kopec.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kTrava);
    p.drawPath(kopec);
}

// The crossed eyes of the hanged man.
void kresliOci(QPainter& p) {
    p.setPen(QPen(kPostava, 3));
    for (const double x : {kHlava.x() - 10, kHlava.x() + 10}) {
        p.drawLine(QPointF(x - 5, kHlava.y() - 10), QPointF(x + 5, kHlava.y()));
        p.drawLine(QPointF(x - 5, kHlava.y()), QPointF(x + 5, kHlava.y() - 10));
    }
}

} // namespace

QImage stupenSibenice(int stupen) {
    // A stage below 0 gives the hill alone, one past the end the finished picture.
    const int posledni = std::clamp(stupen, 0, kStupnuSibenice - 1);
    QImage obrazek(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    kresliKopec(p);
    // The hill leaves its green brush set, which would fill the head.
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= posledni; ++i) {
        const Kus& kus = kusy()[static_cast<size_t>(i)];
        p.setPen(kus.pero);
        if (i == 5)
            p.drawEllipse(kHlava, kPolomerHlavy, kPolomerHlavy);
        for (const QLineF& cara : kus.cary)
            p.drawLine(cara);
    }
    if (posledni == kStupnuSibenice - 1)
        kresliOci(p);
    return obrazek;
}

} // namespace vestavene
