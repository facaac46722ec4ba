/*
 * Turns mouse input on three drawn parts into changes of one QScrollBar, m_model, and paints the
 * skin's pictures from what that model holds. eventFilter receives the parts' events and hands
 * them to the sipka methods for the arrows and the draha methods for the track. These set the
 * model, whose valueChanged goes out as Change. Changing the model paints nothing of the skin;
 * ZobrazStred and ukazSipku do that when called. Four timers repeat a step or a page while a press
 * is held, and vseVen stops them all when a part is hidden or the window is deactivated.
 */
#include "ui/controls/srol.h"

#include "core/main_hlavni.h"
#include "platform/drawing/picture_units.h"
#include "platform/drawing/surface_widget.h"
#include "platform/key_codes.h"
#include "platform/numerics.h"
#include "ui/controls/srol_geometry.h"
#include "ui/skin/c_skiny.h"

#include <QMouseEvent>

using platform::drawing::PictureArea;
using platform::drawing::pictureHeightTwips;
using platform::drawing::pictureWidthTwips;
using platform::drawing::SurfaceWidget;

namespace {

constexpr int32_t kMaxBezRozsahu = 32767; // the range a host has not set yet

bool uvnitr(const QWidget* w, QPointF p) {
    // The far edges count as inside, so in a part 17 pixels wide x = 17 still does. The point (-1,
    // -1) is outside whatever the size, which vseVen and the Leave case rely on.
    return p.x() >= 0 && p.y() >= 0 && p.x() <= w->width() && p.y() <= w->height();
}

float twipy(double pixely) {
    return static_cast<float>(pixely * platform::kTwipsPerPixel);
}

} // namespace

// The three surfaces are plain children and die with the widget. m_model is both a member and a
// child: members are destroyed before the QWidget base, so it has left the child list by the time
// the base deletes the children.
srol::srol(QWidget* parent)
    : QWidget(parent), m_model(Qt::Vertical, this), m_picu(new SurfaceWidget(this)),
      m_picPlace(new SurfaceWidget(this)), m_picD(new SurfaceWidget(this)) {
    m_model.setRange(0, kMaxBezRozsahu);
    m_model.setSingleStep(1);
    m_model.setPageStep(1);
    connect(&m_model, &QScrollBar::valueChanged, this, &srol::Change);
    connect(&m_model, &QScrollBar::sliderMoved, this, &srol::Scroll);
    for (SurfaceWidget* cast : {m_picu, m_picPlace, m_picD}) {
        // Without tracking, moves would arrive only while a button is held and hovering could not
        // be drawn.
        cast->setMouseTracking(true);
        // A click gives the part the focus, from which KeyDown is raised; Tab passes the parts by.
        cast->setFocusPolicy(Qt::ClickFocus);
        cast->installEventFilter(this);
    }
    connect(&m_timer1, &platform::IntervalTimer::timeout, this, [this] { sipkaKrok(Sipka::Nahoru); });
    connect(&m_timer2, &platform::IntervalTimer::timeout, this, [this] { sipkaKrok(Sipka::Dolu); });
    connect(&m_timer3, &platform::IntervalTimer::timeout, this, &srol::strankaDolu);
    connect(&m_timer4, &platform::IntervalTimer::timeout, this, &srol::strankaNahoru);
    m_velikostSipky = static_cast<int16_t>(platform::roundHalfEven(width() * platform::kTwipsPerPixel));
    // The choice between the platform bar and the drawn track is made here, once; the drawing
    // methods ask for the skin again at every call.
    const bool skin = Skiny() != nullptr;
    m_model.setVisible(!skin);
    // The model is the first child made, so the parts would otherwise lie over it when it is the
    // one shown.
    m_model.raise();
    m_picPlace->setVisible(skin);
}

srol::~srol() = default;

// Change goes out only when the value really differs, while the redraw is asked for either way.
void srol::setValue(int32_t New_Value) {
    m_model.setValue(New_Value > Max() ? Max() : New_Value);
    ZobrazStred(Vzhled::N);
}

// A maximum below the current value pulls the value down with it, so this can raise Change as
// well.
void srol::setMax(int32_t New_Max) {
    m_model.setMaximum(New_Max);
    ZobrazStred(Vzhled::N);
}

void srol::setMin(int32_t New_Min) {
    m_model.setMinimum(New_Min);
    ZobrazStred(Vzhled::N);
}

// With a step of 0 a held press on the track would page in place, never getting nearer to an end.
void srol::setLargeChange(int32_t New_LargeChange) {
    if (New_LargeChange <= 0)
        return;
    m_model.setPageStep(New_LargeChange);
    ZobrazStred(Vzhled::N);
}

void srol::setSmallChange(int32_t New_SmallChange) {
    m_model.setSingleStep(New_SmallChange);
    ZobrazStred(Vzhled::N);
}

void srol::Refresh() {
    ZobrazStred(Vzhled::A);
    ukazSipku(Sipka::Nahoru, Vzhled::N);
    ukazSipku(Sipka::Dolu, Vzhled::N);
}

float srol::vyskaDrahy() const {
    return twipy(m_picPlace->height());
}

void srol::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rozvrhni();
}

void srol::rozvrhni() {
    m_velikostSipky = static_cast<int16_t>(platform::roundHalfEven(width() * platform::kTwipsPerPixel));
    const int vyskaTwipy = height() * platform::kTwipsPerPixel;
    // The arrows are squares as wide as the bar. When less than 1000 twips would be left between
    // them, nothing is laid out and the parts keep their former places.
    if (vyskaTwipy - 2 * m_velikostSipky < 1000)
        return;
    Main_hlavni::ZapisDoLogu(QStringLiteral("srol"), QStringLiteral("UserControl_Resize"), QString());
    const int sipka = platform::twipsToPixels(m_velikostSipky);
    m_picPlace->setGeometry(0, sipka, width(), height() - 2 * sipka);
    m_model.setGeometry(0, 0, width(), height());
    m_picu->setGeometry(0, 0, sipka, sipka);
    m_picD->setGeometry(0, height() - sipka, sipka, sipka);
    ZobrazStred(Vzhled::N);
    if (Skiny()) {
        ukazSipku(Sipka::Nahoru, Vzhled::N);
        ukazSipku(Sipka::Dolu, Vzhled::N);
    }
}

void srol::ZobrazStred(Vzhled vzhled) {
    const C_Skiny* skin = Skiny();
    // Nothing is drawn while there is nothing to scroll or no host has set a range, and
    // m_delkaJezdce then keeps its last value.
    if (!skin || Max() == 0 || Max() == kMaxBezRozsahu)
        return;
    const float draha = vyskaDrahy();
    // The length is kept because drahaStisk and drahaPohyb must work out the scale from the thumb
    // as it was drawn.
    m_delkaJezdce = srol_geometry::delkaJezdce(draha, Min(), Max(), LargeChange());
    // Without a scale the thumb has no room to move and is drawn at the top.
    const float k = srol_geometry::meritko(draha, m_delkaJezdce, Min(), Max()).value_or(0.0F);
    const float t = srol_geometry::poloha(k, m_delkaJezdce, Value()).horni;

    const QImage telo = vzhled == Vzhled::N   ? skin->ScrollSliderBackgroundN()
                        : vzhled == Vzhled::A ? skin->ScrollSliderBackgroundA()
                                              : skin->ScrollSliderBackgroundD();
    const QImage horni = vzhled == Vzhled::N   ? skin->ScrollSliderUpN()
                         : vzhled == Vzhled::A ? skin->ScrollSliderUpA()
                                               : skin->ScrollSliderUpD();
    const QImage dolni = vzhled == Vzhled::N   ? skin->ScrollSliderDownN()
                         : vzhled == Vzhled::A ? skin->ScrollSliderDownA()
                                               : skin->ScrollSliderDownD();
    const QImage uchyt = vzhled == Vzhled::N   ? skin->ScrollSliderCenterN()
                         : vzhled == Vzhled::A ? skin->ScrollSliderCenterA()
                                               : skin->ScrollSliderCenterD();
    const QImage pozadi = skin->ScrollBackground();

    auto& s = m_picPlace->surface();
    s.cls();
    s.paintPicture(pozadi, 0, 0, PictureArea{pictureWidthTwips(pozadi), draha});
    // The order matters from here on: the body is stretched over the whole thumb, and the end
    // pieces and the grip are laid over it.
    s.paintPicture(telo, 0, t, PictureArea{pictureWidthTwips(telo), m_delkaJezdce});
    s.paintPicture(horni, 0, t, PictureArea{pictureWidthTwips(horni), pictureHeightTwips(horni)});
    // The lower end piece is placed from the thumb's bottom upwards: a thumb at 300 that is 400
    // long, with a piece 60 high, gets it at 640.
    s.paintPicture(dolni, 0, t + m_delkaJezdce - pictureHeightTwips(dolni),
                   PictureArea{pictureWidthTwips(dolni), pictureHeightTwips(dolni)});
    // The grip is left out of a short thumb: one 150 high needs a thumb longer than 300.
    if (m_delkaJezdce > 2 * pictureHeightTwips(uchyt))
        s.paintPicture(uchyt, 0, t + m_delkaJezdce / 2 - pictureHeightTwips(uchyt) / 2,
                       PictureArea{pictureWidthTwips(uchyt), pictureHeightTwips(uchyt)});
    m_picPlace->update();
}

void srol::ukazSipku(Sipka sipka, Vzhled vzhled) {
    const C_Skiny* skin = Skiny();
    if (!skin)
        return;
    SurfaceWidget* cast = sipka == Sipka::Nahoru ? m_picu : m_picD;
    QImage obrazek;
    if (sipka == Sipka::Nahoru)
        obrazek = vzhled == Vzhled::N   ? skin->ScrollUpN()
                  : vzhled == Vzhled::A ? skin->ScrollUpA()
                                        : skin->ScrollUpD();
    else
        obrazek = vzhled == Vzhled::N   ? skin->ScrollDownN()
                  : vzhled == Vzhled::A ? skin->ScrollDownA()
                                        : skin->ScrollDownD();
    auto& s = cast->surface();
    s.cls();
    s.paintPicture(obrazek, 0, 0);
    cast->update();
}

void srol::sipkaStisk(Sipka sipka) {
    // The first step is made at once, so a short click moves the value before the timer has fired.
    sipkaKrok(sipka);
    ukazSipku(sipka, Vzhled::D);
    (sipka == Sipka::Nahoru ? m_timer1 : m_timer2).start();
}

// At an end of the range the value stays as it is and the timer keeps running; the release or
// leaving the arrow stops it.
void srol::sipkaKrok(Sipka sipka) {
    if (sipka == Sipka::Nahoru && Value() > Min())
        m_model.setValue(Value() - 1);
    else if (sipka == Sipka::Dolu && Value() < Max())
        m_model.setValue(Value() + 1);
    ZobrazStred(Vzhled::N);
}

// Qt keeps sending moves to the pressed part when the pointer is outside it, so dragging off an
// arrow ends its repetition here. Coming back with the button held draws it pressed but does not
// start the timer again.
void srol::sipkaPohyb(Sipka sipka, QPointF pozice, Qt::MouseButtons tlacitka) {
    const QWidget* cast = sipka == Sipka::Nahoru ? m_picu : m_picD;
    if (uvnitr(cast, pozice)) {
        ukazSipku(sipka, tlacitka != Qt::NoButton ? Vzhled::D : Vzhled::A);
    } else {
        ukazSipku(sipka, Vzhled::N);
        (sipka == Sipka::Nahoru ? m_timer1 : m_timer2).stop();
    }
}

// Takes y in twips from the track's top and decides between dragging and paging. The new value is
// not drawn here; the next move, page tick or release does that.
void srol::drahaStisk(float y) {
    const auto k = srol_geometry::meritko(vyskaDrahy(), m_delkaJezdce, Min(), Max());
    if (!k)
        return; // nothing to move in: an empty range or a thumb as long as the track
    const auto jezdec = srol_geometry::poloha(*k, m_delkaJezdce, Value());
    // Both comparisons are strict, so a press exactly on the thumb's top edge pages up and one
    // exactly on its bottom edge pages down.
    if (jezdec.horni < y && y < jezdec.dolni) {
        m_tazeni = true;
        m_tazeniY = y;
        m_tazeniHodnota = Value();
        return;
    }
    m_tazeni = false;
    if (y <= jezdec.horni) {
        // A page that would reach 0 or pass it ends at 0 and starts no timer: from 5 with a page
        // of 10 the value becomes 0.
        if (Value() - LargeChange() <= 0) {
            m_model.setValue(0);
        } else {
            m_model.setValue(Value() - LargeChange());
            m_timer4.start();
        }
    } else if (Value() + LargeChange() < Max()) {
        // From 20 with a page of 10 and Max 100 the value becomes 30 and the timer goes on from
        // there.
        m_model.setValue(Value() + LargeChange());
        m_timer3.start();
    } else {
        m_model.setValue(Max());
    }
}

void srol::drahaPohyb(QPointF pozice, Qt::MouseButtons tlacitka) {
    if (tlacitka == Qt::LeftButton && m_tazeni) {
        // The value is worked out from where the drag began, not from the last move, so rounding
        // does not add up. This comes before the test of the pointer's place, so a drag goes on
        // outside the track.
        if (const auto k = srol_geometry::meritko(vyskaDrahy(), m_delkaJezdce, Min(), Max()))
            m_model.setValue(srol_geometry::hodnotaTazeni(m_tazeniHodnota, m_tazeniY, twipy(pozice.y()), *k,
                                                          Min(), Max()));
    }
    if (uvnitr(m_picPlace, pozice)) {
        ZobrazStred(tlacitka != Qt::NoButton ? Vzhled::D : Vzhled::A);
    } else {
        // With no button the thumb goes back to normal and with the left one it stays pressed;
        // other buttons leave the picture as it is.
        if (tlacitka == Qt::NoButton)
            ZobrazStred(Vzhled::N);
        else if (tlacitka == Qt::LeftButton)
            ZobrazStred(Vzhled::D);
        m_timer3.stop();
    }
}

void srol::drahaUvolneni() {
    m_tazeni = false;
    ZobrazStred(Vzhled::N);
    m_timer3.stop();
    m_timer4.stop();
}

// Called by m_timer3 until a page would reach Max: at 95 with a page of 10 and Max 100 it stops
// the timer and sets 100. The pointer's place is not looked at, so paging can carry the thumb past
// it.
void srol::strankaDolu() {
    if (Value() + LargeChange() < Max()) {
        m_model.setValue(Value() + LargeChange());
    } else {
        m_timer3.stop();
        m_model.setValue(Max());
    }
    ZobrazStred(Vzhled::D);
}

void srol::strankaNahoru() {
    if (Value() - LargeChange() <= 0) {
        m_timer4.stop();
        m_model.setValue(0);
    } else {
        m_model.setValue(Value() - LargeChange());
    }
    ZobrazStred(Vzhled::D);
}

void srol::vseVen() {
    const QPointF venku(-1, -1);
    sipkaPohyb(Sipka::Nahoru, venku, Qt::NoButton);
    sipkaPohyb(Sipka::Dolu, venku, Qt::NoButton);
    m_tazeni = false;
    // drahaPohyb stops m_timer3 but not this one, so it is stopped here.
    m_timer4.stop();
    drahaPohyb(venku, Qt::NoButton);
}

// A bar inside a window hears of the window's deactivation only as this event.
bool srol::event(QEvent* event) {
    const bool vysledek = QWidget::event(event);
    if (event->type() == QEvent::WindowDeactivate)
        vseVen();
    return vysledek;
}

bool srol::eventFilter(QObject* watched, QEvent* event) {
    const bool nahoru = watched == m_picu;
    const bool dolu = watched == m_picD;
    const bool draha = watched == m_picPlace;
    if (!nahoru && !dolu && !draha)
        return QWidget::eventFilter(watched, event);
    const Sipka sipka = nahoru ? Sipka::Nahoru : Sipka::Dolu;
    // The bar's own mouse events end here: left to travel on, a press and release on an arrow would reach
    // the control that holds the bar as a click of its own (a row of the page list chosen behind the bar).
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt reports the second press of two quick ones as a double click; unless it counted as a
    // press, fast clicking would lose steps.
    case QEvent::MouseButtonDblClick: {
        const auto* mys = static_cast<QMouseEvent*>(event);
        if (draha)
            drahaStisk(twipy(mys->position().y()));
        else
            sipkaStisk(sipka);
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mys = static_cast<QMouseEvent*>(event);
        if (draha)
            drahaPohyb(mys->position(), mys->buttons());
        else
            sipkaPohyb(sipka, mys->position(), mys->buttons());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (draha)
            drahaUvolneni();
        else
            (nahoru ? m_timer1 : m_timer2).stop();
        return true;
    case QEvent::Leave:
        if (draha) {
            // A Leave during a drag is passed over, so the thumb keeps its pressed look and the
            // drag its start.
            if (!m_tazeni)
                drahaPohyb(QPointF(-1, -1), Qt::NoButton);
        } else {
            sipkaPohyb(sipka, QPointF(-1, -1), Qt::NoButton);
        }
        return false;
    case QEvent::Hide:
        // A part hidden while pressed may get no release, and its timer would go on changing the
        // value.
        vseVen();
        return false;
    case QEvent::KeyPress: {
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        Q_EMIT KeyDown(platform::keyCode(*klavesa), platform::shiftState(klavesa->modifiers()));
        // The key ends here too, so it does not travel on to the control that holds the bar.
        return true;
    }
    default:
        return false;
    }
}
