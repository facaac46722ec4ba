/*
 * Draws a word's last answers as a rising and falling line. setZnalost stores the text and calls
 * Nakresli, which first finds the highest and lowest level reached and then draws the steps scaled
 * between them. The line lives on a child surface, which resizeEvent keeps inside the edges.
 */
#include "windows/statistics/slovicka_znalost.h"

#include "platform/numerics.h"

#include <algorithm>

namespace windows {

namespace {

constexpr int kOkrajTwips = 25;
constexpr int kPosledni = 4;
constexpr uint32_t kZelena = 0x008000;

} // namespace

SlovickaZnalost::SlovickaZnalost(QWidget* parent)
    : QWidget(parent), m_picv(new platform::drawing::SurfaceWidget(this)) {
    platform::drawing::RasterSurface& s = m_picv->surface();
    s.setBackColor(0xFFFFFF);
    s.setForeColor(kZelena);
    s.setDrawWidth(2);
    s.cls();
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
}

void SlovickaZnalost::setZnalost(const QString& znalost) {
    m_znalost = znalost;
    Nakresli();
}

void SlovickaZnalost::Nakresli() {
    platform::drawing::RasterSurface& s = m_picv->surface();
    s.cls();
    const QString posledni = m_znalost.right(kPosledni);
    if (!posledni.isEmpty()) {
        int uroven = 0;
        int nahore = 0;
        int dole = 0;
        // Level 0, the start, counts towards both extremes, so a single step already makes nahore
        // - dole 1 and the division below never meets zero.
        for (const QChar znak : posledni) {
            uroven += znak == u'+' ? 1 : -1;
            nahore = std::max(nahore, uroven);
            dole = std::min(dole, uroven);
        }
        const double w = s.width();
        const float c = static_cast<float>(s.height()) / static_cast<float>(nahore - dole);
        // For "++-+" the levels are 1, 2, 1, 2, so c is half the height and the line starts at 2 *
        // c, the bottom edge.
        double y = nahore * c;
        for (int j = 0; j < posledni.size(); ++j) {
            const double dalsi = posledni[j] == u'+' ? y - c : y + c;
            // Each answer takes a quarter of the width, so a shorter history ends before the right
            // edge.
            s.line(j * w / kPosledni, y, (j + 1) * w / kPosledni, dalsi);
            y = dalsi;
        }
    }
    m_picv->update();
}

void SlovickaZnalost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = platform::pixelsToTwips(width());
    const int h = platform::pixelsToTwips(height());
    if (w > 2 * kOkrajTwips && h > 2 * kOkrajTwips) {
        const int okraj = platform::twipsToPixels(kOkrajTwips);
        m_picv->setGeometry(okraj, okraj, width() - 2 * okraj, height() - 2 * okraj);
    }
}

} // namespace windows
