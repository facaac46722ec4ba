/*
 * Paints the program's own pictures at run time, so they need no image files. One routine draws
 * the icon at any pixel size; the icon builder calls it for five sizes, and the splash background
 * places its 64-pixel drawing left of the title. Both pictures share the colours below. Fonts and
 * QPixmap need a running QGuiApplication, so call these functions only after it exists.
 */
#include "ui/builtin/program_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vestavene {
namespace {

const QColor kTmava(0x12, 0x2b, 0x55);
const QColor kSvetla(0x2a, 0x6f, 0xb0);
const QColor kZluta(0xf5, 0xb7, 0x2e);

QImage obrazekIkony(int strana) {
    QImage ikona(strana, strana, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this fill the corners outside the rounded square
    // would show garbage.
    ikona.fill(Qt::transparent);
    QPainter p(&ikona);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient pruh(0, 0, 0, strana);
    pruh.setColorAt(0, kSvetla);
    pruh.setColorAt(1, kTmava);
    p.setPen(Qt::NoPen);
    p.setBrush(pruh);
    p.drawRoundedRect(QRectF(0.5, 0.5, strana - 1, strana - 1), strana / 5.0, strana / 5.0);
    QFont pismo(QStringLiteral("DejaVu Sans"));
    pismo.setBold(true);
    // Whole-number arithmetic: a side of 16 gives 11 pixels, 64 gives 44.
    pismo.setPixelSize(strana * 7 / 10);
    p.setFont(pismo);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, strana, strana), Qt::AlignCenter, QStringLiteral("T"));
    p.setBrush(kZluta);
    p.setPen(Qt::NoPen);
    // The dot's centre lies 2.2 radii from the top and right edges: for 64, r is about 7.1 and the
    // centre about (48.4, 15.6).
    const double r = strana / 9.0;
    p.drawEllipse(QPointF(strana - 2.2 * r, 2.2 * r), r, r);
    return ikona;
}

} // namespace

QImage pozadiUvodu() {
    QImage obrazek(333, 197, QImage::Format_RGB32);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient pruh(0, 0, 333, 197);
    pruh.setColorAt(0, kSvetla);
    pruh.setColorAt(1, kTmava);
    p.fillRect(obrazek.rect(), pruh);

    p.drawImage(QRect(24, 34, 64, 64), obrazekIkony(64));

    QFont nadpis(QStringLiteral("DejaVu Sans"));
    nadpis.setBold(true);
    nadpis.setPixelSize(38);
    p.setFont(nadpis);
    p.setPen(Qt::white);
    p.drawText(QRect(102, 42, 220, 46), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvenix"));

    p.setPen(QPen(kZluta, 2));
    p.drawLine(24, 120, 309, 120);
    return obrazek;
}

QIcon ikonaProgramu() {
    QIcon ikona;
    for (int strana : {16, 24, 32, 48, 64})
        ikona.addPixmap(QPixmap::fromImage(obrazekIkony(strana)));
    return ikona;
}

} // namespace vestavene
