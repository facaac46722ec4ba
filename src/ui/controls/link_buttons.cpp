#include "ui/controls/link_buttons.h"

#include "core/main_hlavni.h"
#include "platform/numerics.h"
#include "ui/skin/c_skiny.h"

#include <QPointer>
#include <algorithm>

namespace controls {

namespace {

using platform::drawing::DrawingSurface;
using platform::drawing::PictureArea;

const QString kArial = QStringLiteral("Arial");
const QString kSipky = QStringLiteral("Webdings");

// The skin's texts, with the values of every skin while none is loaded.
QString barvaN() {
    return Skiny() ? Skiny()->ButtonBarvaN() : QStringLiteral("0");
}
QString barvaA() {
    return Skiny() ? Skiny()->ButtonBarvaA() : QStringLiteral("33023");
}
int16_t velikostOdkazu() {
    return Skiny() ? Skiny()->ButtonVelikost() : 18;
}

// The arrow glyph, printed as a number with its leading blank: 4 points right, 3 left. The arrow face's
// blank is a quarter of its em wide, so the blank and the arrow fit in the four dashes left for them.
void nakresliSipku(DrawingSurface& s, bool vpravo) {
    s.setFontName(kSipky);
    s.setCurrentX(s.currentX() +
                  platform::pixelsToTwips(platform::drawing::fontPixelSize(s.font().size)) / 4.0);
    s.print(vpravo ? QStringLiteral("4") : QStringLiteral("3"));
    s.setFontName(kArial);
}

void podtrzeni(DrawingSurface& s, bool zapnout) {
    auto font = s.font();
    font.underline = zapnout;
    s.setFont(font);
}

} // namespace

OdkazNaPozadi::OdkazNaPozadi(QWidget* parent) : DrawnControl(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void OdkazNaPozadi::PaintPicture(const QImage& obrazek, double x1, double y1, const PictureArea& oblast) {
    m_pozadi = {obrazek, x1, y1, oblast};
    kresli(0);
}

void OdkazNaPozadi::pohyb(double x, double y, Qt::MouseButtons) {
    if (jeUvnitr(x, y))
        kresli(1);
    else
        odchod();
}

void OdkazNaPozadi::odchod() {
    kresli(0);
}

void OdkazNaPozadi::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void OdkazNaPozadi::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (jeUvnitr(*event))
        klik();
}

void OdkazNaPozadi::klik() {
    predKlikem();
    Q_EMIT Click();
}

void OdkazNaPozadi::keyPressEvent(QKeyEvent* event) {
    if (!m_klavesa.stisk(*event))
        DrawnControl::keyPressEvent(event);
}

void OdkazNaPozadi::keyReleaseEvent(QKeyEvent* event) {
    if (m_klavesa.uvolneni(*event))
        klik();
    else if (!event->isAutoRepeat())
        DrawnControl::keyReleaseEvent(event);
}

void OdkazNaPozadi::focusInEvent(QFocusEvent* event) {
    DrawnControl::focusInEvent(event);
    kresli(0);
}

void OdkazNaPozadi::focusOutEvent(QFocusEvent* event) {
    DrawnControl::focusOutEvent(event);
    m_klavesa.zrus();
    kresli(0);
}

void OdkazNaPozadi::ramecekFokusu(double x1, double x2, double y1, double y2) {
    constexpr double kOdsazeni = 30;
    if (hasFocus())
        nakresliRamecekFokusu(std::max(x1, kOdsazeni), std::max(y1, kOdsazeni),
                              std::min(x2, sirka() - kOdsazeni) - 15, std::min(y2, vyska() - kOdsazeni) - 15);
}

Button::Button(QWidget* parent) : OdkazNaPozadi(parent) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("Button"), QStringLiteral("init"), {});
    setCursor(Qt::PointingHandCursor);
}

void Button::kresli(int16_t stav) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("Button"), QStringLiteral("Nakresli"), {});
    if (stav == 1 && m_stav == 1)
        return;
    m_stav = stav;
    auto& s = surface();
    pozadi().nakresli(s);
    s.setFont({kArial, static_cast<double>(velikostOdkazu())});
    const double y = vyska() / 2 - s.textHeight(m_caption) / 2;
    const double xTitulku = m_align == 0 ? sirka() - s.textWidth(m_caption + QStringLiteral("----"))
                                         : s.textHeight(QStringLiteral("----"));
    s.setCurrentX(xTitulku);
    s.setCurrentY(y);
    s.setForeColor(barvaZTextu(stav == 1 ? barvaA() : barvaN()));
    podtrzeni(s, stav == 1);
    s.print(m_caption);
    podtrzeni(s, false);
    s.setCurrentX(m_align == 0 ? sirka() - s.textWidth(QStringLiteral("----"))
                               : -s.textWidth(QStringLiteral("-")));
    s.setCurrentY(y);
    nakresliSipku(s, m_align == 0);
    // Around the caption and its arrow: the control itself may be much wider or higher, and a link in the
    // strip under a page's list reaches down to the page's bottom edge, where a frame would touch it.
    const double okraj = s.textWidth(QStringLiteral("-"));
    const double nahore = y - okraj, dole = y + s.textHeight(m_caption) + okraj;
    if (m_align == 0)
        ramecekFokusu(xTitulku - okraj, sirka(), nahore, dole);
    else
        ramecekFokusu(0, xTitulku + s.textWidth(m_caption) + okraj, nahore, dole);
    ukaz();
}

void Button::pohyb(double x, double y, Qt::MouseButtons tlacitka) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("button"), QStringLiteral("mousemove"), {});
    OdkazNaPozadi::pohyb(x, y, tlacitka);
}

cmdShowHide::cmdShowHide(QWidget* parent) : OdkazNaPozadi(parent) {
    surface().setFont({kArial, 12});
}

void cmdShowHide::setCaption(const QString& caption) {
    m_caption = caption;
    kresli(0);
}

void cmdShowHide::setZobrazitSipkuPravo(bool vpravo) {
    m_sipkaVpravo = vpravo;
    kresli(0);
}

void cmdShowHide::kresli(int16_t stav) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("cmdShowHide"), QStringLiteral("nakresli"), {});
    if (!pozadi().platne())
        return;
    auto& s = surface();
    pozadi().nakresli(s);
    s.setForeColor(barvaZTextu(barvaN()));
    s.setFontName(kArial);
    // The caption says what the arrow does, to the pointer over it and to the keyboard on it.
    if (stav == 1 || hasFocus()) {
        s.setCurrentX(sirka() - s.textWidth(m_caption + QStringLiteral("-----")));
        s.setCurrentY(vyska() / 2 - s.textHeight(QStringLiteral("A")) / 2);
        s.print(m_caption);
    }
    if (stav != 0)
        s.setForeColor(barvaZTextu(barvaA()));
    s.setCurrentX(sirka() - s.textWidth(QStringLiteral("----")));
    s.setCurrentY(vyska() / 2 - s.textHeight(m_caption) / 2);
    nakresliSipku(s, m_sipkaVpravo);
    ramecekFokusu(0, sirka(), 0, vyska());
    ukaz();
}

} // namespace controls
