/*
 * Turns the words of a running test into a sorted column curve. Nakresli in the base class drives
 * it all: it lays out the inner plot surface, collects and sorts the values, sets the scale, draws
 * and fills the columns, then adds the overlay, the grid and the labels. The two derived charts
 * supply the value, the top of the scale, the colour, the outline and the labels through virtual
 * methods. Because vrchol and popisky may rely on the sorted values, they are called only after
 * the sort.
 */
#include "windows/statistics/slovicka_graf.h"

#include "learning/c_zkouseni.h"
#include "platform/numerics.h"
#include "ui/builtin/chart_pictures.h"
#include "vocabulary/c_slovicko.h"
#include "windows/statistics/barvy_grafu.h"

#include <algorithm>

namespace windows {
namespace {

using platform::drawing::DrawStyle;
using platform::drawing::PictureArea;
using platform::drawing::RasterOp;
using platform::drawing::RasterSurface;

constexpr int kNahore = 350;
// The height left free above and below the plot together: 700 less the 350 above leaves 350 below,
// where the word under the plot is printed.
constexpr int kSvislyOkraj = 700;
constexpr double kKrokVyplne = 50; // twips between the fill lines under a column
constexpr int kSilaCary = 5;

} // namespace

SlovickaGrafZaklad::SlovickaGrafZaklad(QWidget* parent, int vlevo, int vodorovnyOkraj, QSize navrh)
    : SurfaceWidget(parent), m_picv(new platform::drawing::SurfaceWidget(this)), m_vlevo(vlevo),
      m_vodorovnyOkraj(vodorovnyOkraj) {
    surface().setBackColor(0xFFFFFF);
    surface().cls();
    m_picv->surface().setBackColor(0xFFFFFF);
    m_picv->surface().cls();
    resize(platform::twipsToPixels(navrh.width()), platform::twipsToPixels(navrh.height()));
    // Only the non-virtual layout runs here. Nakresli calls pure virtual methods, which a derived
    // class cannot supply while its base is still being built.
    rozmisti();
}

// Keeps just the address, so the test must outlive every later Nakresli.
void SlovickaGrafZaklad::setZkouseni(C_zkouseni& zkouseni) {
    m_zkouseni = &zkouseni;
    Nakresli();
}

// In a plot 2000 twips high with 100 at the top, a unit is 20 twips, so 75 lies at 2000 - 1500 =
// 500.
double SlovickaGrafZaklad::yHodnoty(int32_t hodnota) const {
    return m_picv->surface().height() - m_meritko * hodnota;
}

void SlovickaGrafZaklad::Nakresli() {
    // A control resized while hidden has its resize event still to come.
    rozmisti();
    m_hodnoty.clear();
    // Null entries and words the test may not use get no column, so there can be fewer columns
    // than Count().
    for (int i = 0; i < m_zkouseni->Count(); ++i)
        if (C_slovicko* s = m_zkouseni->Item(i); s && m_zkouseni->MuzePouzitSlovicko(*s))
            m_hodnoty.push_back(hodnota(*s));
    // The ascending order makes the curve rise and puts the largest value last, where
    // SlovickaGrafChyb::vrchol looks for it.
    std::sort(m_hodnoty.begin(), m_hodnoty.end());

    RasterSurface& p = m_picv->surface();
    p.cls();
    m_picv->update();
    // Also keeps the scale below from dividing by zero when no word has a wrong answer.
    if (m_hodnoty.empty() || vrchol() == 0)
        return;
    const double W = p.width(), H = p.height();
    m_meritko = H / vrchol();
    const double f = W / static_cast<double>(m_hodnoty.size());
    p.setDrawWidth(kSilaCary);
    p.setDrawStyle(DrawStyle::Solid);
    p.setForeColor(barva());
    // Starting from the first value's own height makes the first column level; each later one
    // climbs from g, the top of the column before.
    double g = yHodnoty(m_hodnoty.front());
    for (size_t k = 1; k <= m_hodnoty.size(); ++k) {
        const double x1 = f * static_cast<double>(k - 1), x2 = f * static_cast<double>(k);
        const double y = yHodnoty(m_hodnoty[k - 1]);
        obrys(x1, g, x2, y);
        // Lines of the outline's slope, each lower than the last, blacken the column down to the bottom.
        int m = 0;
        // The right end is never lower than the left, so it decides when to stop. With H = 2000
        // and y = 1900 the right ends lie at 1900, 1950 and 2000; 2050 ends the loop.
        do {
            p.line(x1, g + kKrokVyplne * m, x2, y + kKrokVyplne * m);
            ++m;
        } while (y + kKrokVyplne * m <= H);
        g = y;
    }
    // The overlay must precede the grid: SlovickaGraf ORs its gradient over the whole plot and
    // would recolour grid lines already there.
    dokresli();
    NakresliMrizku();

    RasterSurface& s = surface();
    s.cls();
    s.setForeColor(kBarvaPopiskuMrizky);
    popisky(s.textHeight(QStringLiteral("A")));
    update();
}

void SlovickaGrafZaklad::NakresliMrizku() {
    RasterSurface& p = m_picv->surface();
    const double W = p.width(), H = p.height();
    p.setDrawWidth(1);
    p.setDrawStyle(DrawStyle::Dot);
    for (const double y : {H * 0.5, H * 0.75, H * 0.25, 1.0})
        p.line(0, y, W, y, kBarvaMrizky);
    p.setDrawStyle(DrawStyle::Solid);
    p.line(0, H - 20, W, H - 20, kBarvaMrizky);
    p.line(0, 0, 0, H, kBarvaMrizky);
}

// With a TH of 200, y = 500 prints at 350 + 500 - 100 = 750, and y = 0 at 350 - 200 = 150.
void SlovickaGrafZaklad::popisekVlevo(const QString& text, double y, double TH) {
    RasterSurface& s = surface();
    s.setCurrentX(0);
    // Centred on its line, except at the top edge: there the plot, which lies over the margin, would hide
    // the lower half of the label and the end of a longer one, so the label stands just above the plot.
    s.setCurrentY(y > 0 ? kNahore + y - TH / 2 : kNahore - TH);
    s.print(text);
}

void SlovickaGrafZaklad::popisekSlovicka() {
    RasterSurface& s = surface();
    const RasterSurface& p = m_picv->surface();
    const QString text = QStringLiteral("slovíčka");
    s.setCurrentX(m_vlevo + p.width() - s.textWidth(text));
    s.setCurrentY(kNahore + p.height());
    s.print(text);
}

void SlovickaGrafZaklad::resizeEvent(QResizeEvent* event) {
    SurfaceWidget::resizeEvent(event);
    rozmisti();
}

void SlovickaGrafZaklad::rozmisti() {
    const double W = platform::pixelsToTwips(width()), H = platform::pixelsToTwips(height());
    // At least one pixel each way, so a control smaller than its margins does not ask for a
    // negative plot size.
    m_picv->setGeometry(platform::twipsToPixels(m_vlevo), platform::twipsToPixels(kNahore),
                        std::max(1, platform::twipsToPixels(W - m_vodorovnyOkraj)),
                        std::max(1, platform::twipsToPixels(H - kSvislyOkraj)));
}

SlovickaGraf::SlovickaGraf(QWidget* parent)
    : SlovickaGrafZaklad(parent, 350, 700, QSize(6315, 2475)), m_image1(vestavene::prechodZnalosti()) {}

int32_t SlovickaGraf::hodnota(const C_slovicko& slovicko) const {
    return slovicko.AktualniZnalost();
}

void SlovickaGraf::obrys(double x1, double g, double x2, double y) {
    picv().surface().line(x1, g, x2, y);
}

void SlovickaGraf::dokresli() {
    RasterSurface& p = picv().surface();
    // Black takes the gradient's colour of its height; white stays white.
    p.paintPicture(m_image1, 0, 0, PictureArea{.width1 = p.width(), .height1 = p.height()}, RasterOp::Or);
}

void SlovickaGraf::popisky(double TH) {
    const double H = picv().surface().height();
    popisekVlevo(QStringLiteral("100%"), 0, TH);
    // y runs downwards, so 75 % lies a quarter of the way down, where yHodnoty(75) puts it on the
    // fixed scale of 100.
    popisekVlevo(QStringLiteral("75%"), H * 0.25, TH);
    popisekVlevo(QStringLiteral("50%"), H * 0.5, TH);
    popisekVlevo(QStringLiteral("25%"), H * 0.75, TH);
    popisekSlovicka();
}

SlovickaGrafChyb::SlovickaGrafChyb(QWidget* parent)
    : SlovickaGrafZaklad(parent, 550, 900, QSize(4800, 3600)) {}

int32_t SlovickaGrafChyb::hodnota(const C_slovicko& slovicko) const {
    return slovicko.PocetChyb();
}

int32_t SlovickaGrafChyb::vrchol() const {
    return hodnoty().empty() ? 0 : hodnoty().back();
}

void SlovickaGrafChyb::obrys(double x1, double g, double x2, double y) {
    picv().surface().box(x1, g, x2, y);
}

void SlovickaGrafChyb::popisky(double TH) {
    popisekVlevo(QStringLiteral("chyby: %1").arg(vrchol()), 0, TH);
    popisekSlovicka();
}

} // namespace windows
