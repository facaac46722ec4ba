#include "ui/controls/kolac.h"

#include "platform/numerics.h"

#include <cmath>
#include <optional>

namespace controls {
namespace {

constexpr int kPaprsku = 360;
constexpr double kPi = 3.141592; // the truncated value the angles have always used
constexpr double kOtoceni = 6.283184;

std::optional<double> cislo(const QString& text) {
    bool ok = false;
    const double hodnota = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(hodnota) : std::nullopt;
}

// The last spoke drawn in the wrong colour: the fan switches colour after the first spoke whose turned
// fraction exceeds the wrong share, so that spoke is still the wrong colour.
int paprskuSpatne(double r) {
    const double krok = kPi / 180;
    for (int k = 0; k <= kPaprsku; ++k) {
        if (r < k * krok / kOtoceni)
            return k;
    }
    return kPaprsku;
}

} // namespace

Kolac::Kolac(QWidget* parent) : QWidget(parent), m_plocha(new platform::drawing::SurfaceWidget(this)) {
    m_plocha->surface().setBackColor(0xFFFFFF);
    m_plocha->surface().cls();
}

void Kolac::setCelkem(const QString& celkem) {
    if (celkem == m_celkem)
        return;
    m_celkem = celkem;
    Nakresli();
}

void Kolac::setSpatne(const QString& spatne) {
    if (spatne == m_spatne)
        return;
    m_spatne = spatne;
    Nakresli();
}

void Kolac::CLS() {
    m_plocha->surface().cls();
    m_plocha->update();
}

bool Kolac::Nakresli() {
    const std::optional<double> celkem = cislo(m_celkem);
    const std::optional<double> spatne = cislo(m_spatne);
    const std::optional<double> dobre = cislo(m_dobre);
    if (!celkem || !spatne || !dobre)
        return false;
    const double c = platform::roundHalfEven(*celkem);
    const double s = platform::roundHalfEven(*spatne);
    const double d = platform::roundHalfEven(*dobre);
    if (c == 0 || c < s + d)
        return false;

    m_spatnychPaprsku = paprskuSpatne(s / c);
    m_plocha->setGeometry(rect());
    platform::drawing::RasterSurface& plocha = m_plocha->surface();
    plocha.setDrawWidth(2);
    plocha.cls();
    // A fan of one-degree spokes from the centre to an ellipse of a third of the size each way: the first
    // points to the lower right and the fan turns through the right, the top and the left.
    const double w = plocha.width();
    const double h = plocha.height();
    const double a0 = static_cast<float>(kPi / 4);
    const double krok = kPi / 180;
    for (int k = 0; k <= kPaprsku; ++k) {
        const double a = a0 + k * krok;
        plocha.line(w / 2, h / 2, w / 2 + (w / 3) * std::sin(a), h / 2 + (h / 3) * std::cos(a),
                    k <= m_spatnychPaprsku ? kBarvaSpatne : kBarvaZbytek);
    }
    m_plocha->update();
    return true;
}

void Kolac::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_plocha->setGeometry(rect());
}

} // namespace controls
