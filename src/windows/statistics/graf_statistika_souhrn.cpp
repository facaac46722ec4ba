/*
 * Draws a running total and daily counts as two lines and shows the figures of the point under the
 * mouse. Add collects the points; Nakresli derives the scale, then draws the grid and the lines.
 * The control has two surfaces: the outer one carries the scale labels, and the inner plot box
 * carries the lines and is the parent of the info panel. Mouse moves over the plot box arrive
 * through the event filter, pick the nearest point, redraw and move the panel; moves outside the
 * box hide it.
 */
#include "windows/statistics/graf_statistika_souhrn.h"

#include "core/ceske_formaty.h"
#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "platform/numerics.h"
#include "ui/skin/c_skiny.h"
#include "windows/statistics/barvy_grafu.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace windows {
namespace {

using platform::drawing::DrawStyle;
using platform::drawing::RasterSurface;

constexpr uint32_t kZelena = 0x00C000;
constexpr uint32_t kOranzova = 0x0080FF;
// In blue-green-red order; colorFromBgr converts it before Qt uses it.
constexpr uint32_t kPozadiOkna = 0xEDBC98;
constexpr int kOdsazeni = 1000; // twips between the control's edges and the plot box
constexpr int kSirkaOkna = 2775, kVyskaOkna = 1335;

QLabel* popisekOkna(QWidget* okno, const QString& text, int vlevo, int nahore, int sirka, Qt::Alignment zarovnani) {
    QLabel* l = okna::popisek(okno, text, vlevo, nahore, sirka, 255, 8.25);
    l->setAlignment(zarovnani | Qt::AlignVCenter);
    return l;
}

} // namespace

GrafStatistikaSouhrn::GrafStatistikaSouhrn(QWidget* parent)
    : DrawnControl(parent), m_picv(new platform::drawing::SurfaceWidget(this)), m_picOkno(new QWidget(m_picv)) {
    surface().setBackColor(0xFFFFFF);
    surface().setForeColor(kBarvaPopiskuMrizky);
    surface().cls();
    m_picv->surface().setBackColor(0xFFFFFF);
    m_picv->surface().cls();
    // Without tracking, Qt reports moves only while a button is held, and the panel would not
    // follow a plain hover.
    m_picv->setMouseTracking(true);
    // The chart handles the plot box's mouse moves itself, in eventFilter.
    m_picv->installEventFilter(this);

    // As a child of the plot box the panel is positioned in the box's coordinates and clipped to
    // it. It gets its size first, because the side strips below take their height and right edge
    // from it.
    okna::umisti(*m_picOkno, 0, 0, kSirkaOkna, kVyskaOkna);
    m_picOkno->setAutoFillBackground(true);
    QPalette paleta = m_picOkno->palette();
    paleta.setColor(QPalette::Window, platform::colorFromBgr(kPozadiOkna));
    // The skin's ribbon picture replaces the plain colour when there is one.
    if (const C_Skiny* skin = Skiny(); skin && !skin->RibbonPozadi().isNull())
        paleta.setBrush(QPalette::Window, QBrush(skin->RibbonPozadi()));
    m_picOkno->setPalette(paleta);
    if (const C_Skiny* skin = Skiny()) {
        auto* levy = new QLabel(m_picOkno);
        levy->setPixmap(QPixmap::fromImage(skin->RibbonLeft()));
        levy->setGeometry(0, 0, skin->RibbonLeft().width(), m_picOkno->height());
        auto* pravy = new QLabel(m_picOkno);
        pravy->setPixmap(QPixmap::fromImage(skin->RibbonRight()));
        pravy->setGeometry(m_picOkno->width() - skin->RibbonRight().width(), 0, skin->RibbonRight().width(),
                           m_picOkno->height());
    }
    m_lblDne = popisekOkna(m_picOkno, QString(), 120, 120, 2535, Qt::AlignHCenter);
    popisekOkna(m_picOkno, QStringLiteral("Slovíček celkem:"), 120, 540, 1800, Qt::AlignRight);
    m_lblCelkem = popisekOkna(m_picOkno, QString(), 2000, 540, 655, Qt::AlignLeft);
    popisekOkna(m_picOkno, QStringLiteral("Nových slovíček:"), 120, 900, 1800, Qt::AlignRight);
    m_lblNov = popisekOkna(m_picOkno, QString(), 2000, 900, 655, Qt::AlignLeft);
    m_picOkno->hide();
}

// The total is fixed at the moment of adding: counts of 5 and then 3 give totals of 5 and 8. A day
// added late would not correct the points before it.
void GrafStatistikaSouhrn::Add(int32_t Den, int32_t Slovicek) {
    m_celkem += Slovicek;
    m_body.push_back({Slovicek, m_celkem, Den});
}

void GrafStatistikaSouhrn::VypoctiVelDne() {
    // With nothing to scale the step stays as it was, initially 0, which pohybNadGrafem takes as a
    // sign that there is nothing to hover over.
    if (m_celkem <= 0 || m_body.empty())
        return;
    // Integer division gives the next multiple of 100 above the total: 40 gives 100, 250 gives 300
    // and 100 gives 200. The maximum is thus always greater than the total, so the green line
    // stays below the top edge.
    m_maximum = (m_celkem + 100) / 100 * 100;
    const RasterSurface& p = m_picv->surface();
    m_velDne = p.height() / m_maximum;
    // The half leaves half a step free to the right of the last point: ten points make the step
    // width / 9.5, and the last one sits at 9 steps. It also keeps the divisor above zero for a
    // single point.
    m_krok = p.width() / (static_cast<double>(m_body.size()) - 0.5);
}

// y grows downwards, so 0 lies on the bottom edge and m_maximum on the top one.
double GrafStatistikaSouhrn::yBodu(int32_t hodnota) const {
    return m_picv->surface().height() - hodnota * m_velDne;
}

void GrafStatistikaSouhrn::NakresliMrizku() {
    RasterSurface& p = m_picv->surface();
    RasterSurface& s = surface();
    // Old labels have to go, since a new maximum changes their text.
    s.cls();
    p.setDrawStyle(DrawStyle::Dash);
    const double vyskaA = s.textHeight();
    // The top line is drawn slightly below the edge, where it would be cut off, but is labelled
    // with the full maximum. For a maximum of 300 the labels read 300, 150, 225 and 75.
    for (const double f : {0.99, 0.5, 0.75, 0.25}) {
        const double y = p.height() - m_maximum * m_velDne * f;
        p.line(0, y, p.width(), y, kBarvaMrizky);
        s.setCurrentX(0);
        // The label is on the outer surface, so the offset of the plot box is added to y; half the
        // text height centres it on the line.
        s.setCurrentY(kOdsazeni + y - vyskaA / 2);
        s.setForeColor(kBarvaPopiskuMrizky);
        s.print(QString::number(f == 0.99 ? m_maximum : m_maximum * f));
    }
    update();
}

void GrafStatistikaSouhrn::Nakresli() {
    RasterSurface& p = m_picv->surface();
    p.cls();
    if (!m_body.empty() && m_celkem > 0) {
        // The scale comes first: the grid and yBodu both depend on it, and the box or the data may
        // have changed since the last drawing.
        VypoctiVelDne();
        NakresliMrizku();
        const int32_t pocet = static_cast<int32_t>(m_body.size());
        p.setDrawStyle(DrawStyle::Solid);
        double x = 0, y = yBodu(m_body[0].celkem);
        for (int32_t i = 0; i < pocet; ++i) {
            const double xi = i * m_krok, yi = yBodu(m_body[static_cast<size_t>(i)].celkem);
            p.line(x, y, xi, yi, kZelena);
            // The hovered point is marked by nested circles with radii from 50 down to 10 twips.
            // The index starts at 0, so the first point is marked before any hovering.
            if (i == m_najety)
                for (int r = 50; r > 0; r -= 10)
                    p.circle(xi, yi, r, kZelena);
            x = xi;
            y = yi;
        }
        p.setDrawStyle(DrawStyle::Dot);
        // The second line starts over at the first point, on the same scale, so daily counts can
        // be compared directly with the total.
        x = 0;
        y = yBodu(m_body[0].Slovicek);
        for (int32_t i = 0; i < pocet; ++i) {
            const double xi = i * m_krok, yi = yBodu(m_body[static_cast<size_t>(i)].Slovicek);
            p.line(x, y, xi, yi, kOranzova);
            x = xi;
            y = yi;
        }
        p.setDrawStyle(DrawStyle::Solid);
    }
    m_picv->update();
}

void GrafStatistikaSouhrn::pohybNadGrafem(double x, double) {
    if (m_body.empty() || m_krok <= 0)
        return;
    // Picks the nearest point: with a step of 400, x = 950 gives 2.375 and so point 2. Clamping
    // keeps the free half step at the right edge on the last point.
    const double index = platform::roundHalfEven(x / m_krok);
    const int32_t novy = static_cast<int32_t>(std::clamp(index, 0.0, static_cast<double>(m_body.size() - 1)));
    if (novy == m_najety)
        return;
    m_najety = novy;
    const Bod& bod = m_body[static_cast<size_t>(novy)];
    m_lblDne->setText(Main_hlavni::KratkeDatum(Main_hlavni::DatumZCislaDne(bod.Den)));
    m_lblCelkem->setText(QString::number(bod.celkem));
    m_lblNov->setText(QString::number(bod.Slovicek));
    // Redrawing moves the circles to the new point; the panel follows, its labels already filled.
    Nakresli();
    PresunOkno();
}

void GrafStatistikaSouhrn::PresunOkno() {
    m_picOkno->show();
    const RasterSurface& p = m_picv->surface();
    const Bod& bod = m_body[static_cast<size_t>(m_najety)];
    // By default the panel opens 500 twips to the right of the point and 500 above it. In a box
    // 9000 wide, a point at 7000 would push its right edge to 10275, so it moves left to 7000 -
    // 500 - 2775 = 3725.
    double vlevo = m_najety * m_krok + 500;
    double nahore = p.height() - bod.celkem * m_velDne - kVyskaOkna - 500;
    // Near the right edge the panel opens to the left of the point, but never past the plot's left edge,
    // where its labels would be cut off.
    if (kSirkaOkna + vlevo > p.width())
        vlevo = std::max(0.0, m_najety * m_krok - 500 - kSirkaOkna);
    // Too little room above the point puts the panel just below the top edge.
    if (nahore < 0)
        nahore = 100;
    okna::umisti(*m_picOkno, static_cast<int>(vlevo), static_cast<int>(nahore), kSirkaOkna, kVyskaOkna);
}

void GrafStatistikaSouhrn::pohyb(double, double, Qt::MouseButtons) {
    m_picOkno->hide();
}

bool GrafStatistikaSouhrn::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == m_picv && udalost->type() == QEvent::MouseMove) {
        const auto* e = static_cast<QMouseEvent*>(udalost);
        pohybNadGrafem(platform::pixelsToTwips(static_cast<int>(e->position().x())),
                       platform::pixelsToTwips(static_cast<int>(e->position().y())));
        // The plot box ignores the move, which would travel on to the chart, whose own move handler hides
        // the panel: a move over the plot box ends here.
        return true;
    }
    return DrawnControl::eventFilter(objekt, udalost);
}

void GrafStatistikaSouhrn::resizeEvent(QResizeEvent* event) {
    DrawnControl::resizeEvent(event);
    const int px = platform::twipsToPixels(kOdsazeni);
    // The plot box keeps at least one pixel each way, even when the margins use up the whole
    // control.
    m_picv->setGeometry(px, px, std::max(1, width() - 2 * px), std::max(1, height() - 2 * px));
    // A host that placed the chart before it was shown drew it at its old size; this is its final one.
    Nakresli();
}

} // namespace windows
