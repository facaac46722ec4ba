/*
 * Draws the slider on a child surface and takes the mouse from that surface through an event
 * filter. A left press or drag goes through hodnotaZ, which converts pixels to twips and stores
 * the value, and Refresh then draws the marker where poloha puts it. No signal tells of a change,
 * so the host has to ask for Value.
 */
#include "ui/controls/slider.h"

#include "platform/drawing/surface_widget.h"
#include "platform/numerics.h"

#include <QMouseEvent>

namespace {

constexpr uint32_t kOranzova = 33023;
constexpr uint32_t kCerna = 0;

} // namespace

namespace slider_geometry {

std::optional<float> poloha(float value, float min, float max, float sirka, float okraj) {
    if (max == 0 || max == min)
        return std::nullopt; // nothing to show, and no range to divide by
    return okraj + value / (max - min) * (sirka - 2 * okraj);
}

std::optional<float> hodnota(float x, float min, float max, float sirka, float okraj) {
    // The margins take up the whole width here, so the division below would be by zero or by a
    // negative number.
    if (sirka <= 2 * okraj)
        return std::nullopt;
    float value = (x - okraj) / (sirka - 2 * okraj) * (max - min);
    // The pointer may be over a margin or, during a drag, outside the control; the result is then
    // held at the nearer end.
    if (value < min)
        value = min;
    if (value > max)
        value = max;
    return value;
}

} // namespace slider_geometry

slider::slider(QWidget* parent) : QWidget(parent), m_plocha(new platform::drawing::SurfaceWidget(this)) {
    m_plocha->setMouseTracking(true);
    m_plocha->installEventFilter(this);
    m_plocha->surface().setBackColor(0xFFFFFF);
}

float slider::Value() {
    Refresh();
    return m_value;
}

void slider::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_plocha->setGeometry(rect());
}

void slider::Refresh() {
    auto& s = m_plocha->surface();
    s.cls();
    const double w = s.width();
    const double h = s.height();
    // The track is drawn before m_barva is set for this pass, so it shows the colour left by the
    // previous one. After a drawn marker that is black, even while the marker itself is orange.
    s.line(m_okraj, h / 2, w - m_okraj, h / 2, m_barva);
    m_barva = m_najeto ? kOranzova : kCerna;
    if (const auto x = slider_geometry::poloha(m_value, m_min, m_max, static_cast<float>(w), m_okraj)) {
        s.line(*x, 0, *x, h, m_barva);
        m_barva = kCerna;
    }
    m_plocha->update();
}

void slider::hodnotaZ(double xPixely) {
    if (const auto value =
            slider_geometry::hodnota(static_cast<float>(xPixely * platform::kTwipsPerPixel), m_min, m_max,
                                     static_cast<float>(m_plocha->surface().width()), m_okraj))
        m_value = *value;
}

bool slider::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_plocha)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mys = static_cast<QMouseEvent*>(event);
        // The comparison is exact: with a second button held as well, the value stays.
        if (mys->buttons() == Qt::LeftButton) {
            hodnotaZ(mys->position().x());
            Refresh();
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mys = static_cast<QMouseEvent*>(event);
        if (mys->buttons() == Qt::LeftButton)
            hodnotaZ(mys->position().x());
        const QPointF p = mys->position();
        // While a button is held, moves keep arriving from outside the surface, so the position is
        // checked to end the highlight.
        m_najeto = p.x() >= 0 && p.y() >= 0 && p.x() <= m_plocha->width() && p.y() <= m_plocha->height();
        Refresh();
        return false;
    }
    case QEvent::Leave:
    case QEvent::Hide:
        m_najeto = false;
        Refresh();
        return false;
    default:
        return false;
    }
}
