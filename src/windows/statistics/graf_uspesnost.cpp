/*
 * Draws percentages as a row of bars with date labels, keeping to the latest entries when they do
 * not all fit. CLS and AddItem only change the stored entries; ZobrazPrehled has to be called to
 * show them, and a resize calls it as well. Each bar is a section of one tall picture, extended
 * downwards once in the constructor, and the section's start depends on the percentage.
 */
#include "windows/statistics/graf_uspesnost.h"

#include "core/ceske_formaty.h"
#include "platform/numerics.h"
#include "ui/builtin/chart_pictures.h"
#include "windows/statistics/barvy_grafu.h"

#include <QDate>
#include <algorithm>

namespace windows {
namespace {

using platform::drawing::DrawStyle;
using platform::drawing::PictureArea;
using platform::drawing::RasterSurface;

constexpr double kRozestup = 1000; // twips from one bar to the next
constexpr double kSirkaSloupce = 500;
constexpr double kNejnizsiSloupec = 100;

// A bar's source reaches one picture height below its start; below the picture it repeats the bottom row.
QImage sDolnimPokracovanim(const QImage& obrazek) {
    QImage delsi(obrazek.width(), 2 * obrazek.height(), QImage::Format_RGB32);
    for (int y = 0; y < delsi.height(); ++y) {
        // For a picture 100 rows high, rows 100 to 199 of the result all copy row 99.
        const int zdroj = std::min(y, obrazek.height() - 1);
        for (int x = 0; x < obrazek.width(); ++x)
            delsi.setPixel(x, y, obrazek.pixel(x, zdroj));
    }
    return delsi;
}

} // namespace

Graf_uspesnost::Graf_uspesnost(QWidget* parent) : SurfaceWidget(parent) {
    const QImage sloupec = vestavene::sloupecUspesnosti();
    m_graf = sDolnimPokracovanim(sloupec);
    // The height of the picture before it was extended, since the bar's source position is worked
    // out from that.
    m_vyskaGrafu = platform::pixelsToTwips(sloupec.height());
    RasterSurface& s = surface();
    s.setBackColor(0xFFFFFF);
    s.setForeColor(kBarvaOsy);
    s.setFont({.name = QStringLiteral("Arial"), .size = 8.25});
    s.cls();
}

void Graf_uspesnost::CLS() {
    m_polozky.clear();
}

void Graf_uspesnost::AddItem(const QString& Nadpis, const QString& Dlouhypopis, int16_t mY, int16_t mZ) {
    // Entries beyond the limit are dropped silently, so the earliest ones stay.
    if (static_cast<int32_t>(m_polozky.size()) >= kNejvicePolozek)
        return;
    m_polozky.push_back({Nadpis, Dlouhypopis, mY, mZ});
}

QString Graf_uspesnost::popisekSloupce(const QString& Nadpis) {
    const QString text = Nadpis.trimmed();
    // The Czech form is tried first, then ISO. A heading that is neither gives an empty label, and
    // its bar is still drawn.
    QDate datum = Main_hlavni::CeskeProstredi().toDate(text, QStringLiteral("d.M.yyyy"));
    if (!datum.isValid())
        datum = QDate::fromString(text, Qt::ISODate);
    if (!datum.isValid())
        return {};
    return QStringLiteral("%1.%2.").arg(datum.day()).arg(datum.month());
}

void Graf_uspesnost::ZobrazNenalezeno() {
    RasterSurface& s = surface();
    const QString text = QStringLiteral("nebylo nic nalezeno");
    // The larger font stays set on the surface; ZobrazPrehled sets its own size before it writes
    // labels.
    s.setFontSize(20);
    s.setForeColor(kBarvaPopiskuMrizky);
    s.setCurrentX((s.width() - s.textWidth(text)) / 2);
    s.setCurrentY((s.height() - s.textHeight(text)) / 2);
    s.print(text);
}

void Graf_uspesnost::ZobrazPrehled() {
    RasterSurface& s = surface();
    const double W = s.width(), H = s.height();
    // Twips. Below this size the method returns before clearing, so nothing is redrawn.
    if (H < 2000 || W < 3000)
        return;
    s.cls();
    if (m_polozky.empty()) {
        ZobrazNenalezeno();
        update();
        return;
    }
    // The axes leave a tenth of the surface free on each side for the labels.
    const double L = platform::roundHalfEven(W * 0.1), R = platform::roundHalfEven(W * 0.9);
    const double T = platform::roundHalfEven(H * 0.1), B = platform::roundHalfEven(H * 0.9);
    const double P = B - T;
    s.setDrawStyle(DrawStyle::Solid);
    s.line(L, B, R, B, kBarvaOsy);
    s.line(L, T, L, B, kBarvaOsy);

    s.setDrawStyle(DrawStyle::Dot);
    s.setFontSize(10);
    // The second number is the distance from the top, hence 0.25 for the 75% line.
    const std::pair<const char*, double> mrizka[] = {{"50% ", 0.5}, {"75% ", 0.25}, {"25% ", 0.75}};
    for (const auto& [text, podil] : mrizka) {
        const QString popisek = QString::fromLatin1(text);
        const double y = T + P * podil;
        s.setForeColor(kBarvaPopiskuMrizky);
        s.setCurrentX(L - s.textWidth(popisek));
        s.setCurrentY(y - s.textHeight(QStringLiteral("50%")) / 2);
        s.print(popisek);
        s.line(L, y, R, y, kBarvaOsy);
    }
    s.setDrawStyle(DrawStyle::Solid);
    s.setForeColor(0x000000);

    const int32_t pocet = static_cast<int32_t>(m_polozky.size());
    const double sloty = (R - L) / kRozestup;
    // When the bars do not fit, the oldest are skipped: 8000 twips hold 8 bars, so with 11 entries
    // drawing starts at index 3. With 7.5 slots and 10 entries, 2.5 rounds to 2, and the eighth
    // bar, only 500 wide, still ends on the axis.
    m_prvni = sloty >= pocet ? 0 : static_cast<int32_t>(platform::roundHalfEven(pocet - sloty));
    const double sirkaGrafu = platform::pixelsToTwips(m_graf.width());
    for (int32_t i = m_prvni, k = 0; i < pocet; ++i, ++k) {
        const Polozka& p = m_polozky[static_cast<size_t>(i)];
        // With a plot height of 6000, 50% gives a bar of 3000. Very low values still get 100
        // twips, so that a result of 0 stays visible.
        const double vyska = std::max(P / 100 * p.mY, kNejnizsiSloupec);
        // 100% starts at the top of the picture and lower values further down, so the top of a bar
        // shows the part of the picture that matches its percentage. In a picture 2000 twips high,
        // 50% reads from 1000 to 3000, and the part past 2000 comes from the repeated bottom row.
        const double zdrojY =
            std::min(m_vyskaGrafu - m_vyskaGrafu / 100 * p.mY, m_vyskaGrafu - kNejnizsiSloupec);
        const double x = L + kRozestup * k;
        s.paintPicture(m_graf, x, B - vyska,
                       PictureArea{.width1 = kSirkaSloupce,
                                   .height1 = vyska,
                                   .x2 = 0,
                                   .y2 = zdrojY,
                                   .width2 = sirkaGrafu,
                                   .height2 = m_vyskaGrafu});
        const QString popisek = popisekSloupce(p.Nadpis);
        // Centres the date under the bar rather than under the whole slot.
        s.setCurrentX(x + kSirkaSloupce / 2 - s.textWidth(popisek) / 2);
        s.setCurrentY(B);
        s.print(popisek);
    }
    update();
}

void Graf_uspesnost::resizeEvent(QResizeEvent* event) {
    SurfaceWidget::resizeEvent(event);
    ZobrazPrehled();
}

} // namespace windows
