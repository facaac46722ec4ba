/*
 * Keeps the rows in a list and repaints them all whenever something changes. Zobraz is the centre:
 * it sizes the surface, lets UmistiPosuvnik fit the scroll bar to the row count, then prints from
 * the bar's value. Keys only change that value, and the bar's Change signal brings control back to
 * Zobraz.
 */
#include "ui/controls/stat_text.h"

#include "platform/numerics.h"
#include "ui/controls/drawn_control.h"
#include "ui/controls/srol.h"

#include <QKeyEvent>
#include <cmath>

namespace controls {
namespace {

constexpr double kOdsazeniHodnoty = 1300; // twips from the right edge to the value
constexpr int kSirkaPosuvniku = 255;      // twips

platform::drawing::VbFont pismo() {
    platform::drawing::VbFont font;
    font.name = QStringLiteral("Arial");
    font.size = 9.75;
    return font;
}

} // namespace

StatText::StatText(QWidget* parent)
    : QWidget(parent), m_plocha(new platform::drawing::SurfaceWidget(this)), m_srol(new srol(this)) {
    platform::drawing::RasterSurface& s = m_plocha->surface();
    s.setBackColor(0xFFFFFF);
    s.setForeColor(0x000000);
    s.setFont(pismo());
    m_srol->hide();
    connect(m_srol, &srol::Change, this, &StatText::Zobraz);
    connect(m_srol, &srol::Scroll, this, &StatText::Zobraz);
}

void StatText::CLS() {
    m_radky.clear();
    Zobraz();
}

void StatText::AddItem(int16_t Typ, const QString& Polozka1, const QString& Polozka2) {
    m_radky.push_back({Typ, Polozka1, Polozka2});
}

double StatText::vyskaRadku() const {
    return std::round(m_plocha->surface().textHeight(QStringLiteral("A")));
}

// Asks isHidden, not isVisible, so the answer holds even while the window itself is not shown.
bool StatText::posuvnikViditelny() const {
    return !m_srol->isHidden();
}

void StatText::Zobraz() {
    // Arranging the scroll bar changes its value, which asks for painting again.
    if (m_kresli)
        return;
    m_kresli = true;
    // The surface is sized first, because the width and height used below are read from it.
    m_plocha->setGeometry(rect());
    platform::drawing::RasterSurface& s = m_plocha->surface();
    const double h = vyskaRadku();
    const double w = s.width();
    // The bar is arranged first, so the rows are drawn from the value it shows afterwards.
    UmistiPosuvnik(h);
    s.cls();
    const int prvni = m_srol->isHidden() ? 0 : m_srol->Value();
    for (int i = 0; i < pocet(); ++i) {
        const Radek& r = m_radky[static_cast<size_t>(i)];
        // With a line height of 220 and first row 3, row 5 lands at 440, while row 2 gets -220 and
        // falls above the surface.
        const double y = h * (i - prvni);
        s.setCurrentY(y);
        if (r.Typ == Nadpis) {
            s.setFontBold(false);
            s.setCurrentX(w / 2 - s.textWidth(r.Polozka1) / 2);
            s.setFontBold(true);
            s.printInline(r.Polozka1 + r.Polozka2);
            s.setFontBold(false);
        } else if (r.Typ == Polozka) {
            // At width 6000 a label 900 wide starts at 3800 and ends at 4700, where the value
            // begins.
            s.setCurrentX(w - kOdsazeniHodnoty - s.textWidth(r.Polozka1));
            s.printInline(r.Polozka1);
            s.setCurrentX(w - kOdsazeniHodnoty);
            // Set again so that the value starts on the label's line wherever the first print left
            // the position.
            s.setCurrentY(y);
            s.printInline(r.Polozka2);
        }
    }
    // The frame's right and bottom edges lie on the last pixel inside.
    s.box(0, 0, w - platform::kTwipsPerPixel, s.height() - platform::kTwipsPerPixel);
    if (hasFocus()) {
        const double okraj = 2 * platform::kTwipsPerPixel;
        nakresliRamecekFokusu(s, okraj, okraj, w - okraj - platform::kTwipsPerPixel,
                              s.height() - okraj - platform::kTwipsPerPixel);
    }
    m_plocha->update();
    m_kresli = false;
}

void StatText::UmistiPosuvnik(double h) {
    const double viditelne = h > 0 ? m_plocha->surface().height() / h : 0;
    // One spare line is asked for: with room for 10 lines, 9 rows do without the bar and 10 rows
    // get it. A line height of 0 counts as no room, so the bar shows.
    if (viditelne >= pocet() + 1) {
        // All rows fit, so the first one is shown: a later filling that needs the bar starts at the top.
        m_srol->setValue(0);
        m_srol->hide();
        setFocusPolicy(Qt::NoFocus);
        return;
    }
    setFocusPolicy(Qt::TabFocus);
    const int w = platform::pixelsToTwips(width());
    m_srol->setGeometry(platform::twipsToPixels(w - kSirkaPosuvniku), 0,
                        platform::twipsToPixels(kSirkaPosuvniku), height());
    m_srol->show();
    m_srol->setMin(0);
    // With 20 rows and room for 10 the maximum is 11, so the last page shows rows 11 to 19 and a
    // blank line. Lowering it can pull the value down, which is why Zobraz reads the value only
    // after this method.
    m_srol->setMax(static_cast<int32_t>(platform::roundHalfEven(pocet() - viditelne + 1)));
    m_srol->setSmallChange(1);
    m_srol->setLargeChange(static_cast<int32_t>(platform::roundHalfEven(viditelne)));
}

void StatText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Zobraz();
}

// Only the bar is moved; it holds the value in its range, and its Change repaints the rows. At an
// end nothing changes and nothing is repainted, but the key still counts as used.
void StatText::keyPressEvent(QKeyEvent* event) {
    srol& s = *m_srol;
    switch (event->key()) {
    case Qt::Key_Up:
        s.setValue(s.Value() - s.SmallChange());
        break;
    case Qt::Key_Down:
        s.setValue(s.Value() + s.SmallChange());
        break;
    case Qt::Key_PageUp:
        s.setValue(s.Value() - s.LargeChange());
        break;
    case Qt::Key_PageDown:
        s.setValue(s.Value() + s.LargeChange());
        break;
    case Qt::Key_Home:
        s.setValue(s.Min());
        break;
    case Qt::Key_End:
        s.setValue(s.Max());
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void StatText::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Zobraz asks hasFocus, so painting again adds the frame here and drops it in focusOutEvent.
    Zobraz();
}

void StatText::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    Zobraz();
}

} // namespace controls
