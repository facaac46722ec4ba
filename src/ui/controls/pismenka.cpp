/*
 * Paints letters as square tiles and tracks which are selected and in what order. Each tile has a
 * selection number in m_poradi, and the selected text is rebuilt from those numbers after a press,
 * or the numbers are worked out from a text in setStisknuta. Prekresli repaints the whole row and
 * records the hovered tile, while Rozmer works out the tile size first and then repaints. Tile
 * indexes start at 1 while string positions start at 0, hence the shifts by one throughout.
 */
#include "ui/controls/pismenka.h"

#include "platform/numerics.h"
#include "ui/controls/text_fit.h"
#include "ui/skin/c_skiny.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <map>

namespace controls {

Pismenka::Pismenka(QWidget* parent) : DrawnControl(parent), m_poradi(1, -1) {
    platform::drawing::RasterSurface& s = surface();
    s.setBackColor(0xFFFFFF);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(true);
    setFocusPolicy(Qt::ClickFocus);
}

void Pismenka::PaintPicture(const QImage& obrazek, double x1, double y1,
                            const platform::drawing::PictureArea& oblast) {
    m_pozadi = {obrazek, x1, y1, oblast};
}

bool Pismenka::jeVybrane(int index) const {
    return index >= 1 && index < static_cast<int>(m_poradi.size()) &&
           m_poradi[static_cast<size_t>(index)] >= 0;
}

void Pismenka::zrusVyber(int dalsiPoradi) {
    // One slot more than there are letters, as slot 0 is unused. The size has to follow
    // m_pismenka, since other methods index this list by tile.
    m_poradi.assign(static_cast<size_t>(m_pismenka.size()) + 1, -1);
    m_dalsiPoradi = dalsiPoradi;
}

void Pismenka::setReagovatNaMys(bool reagovat) {
    m_reagovatNaMys = reagovat;
    if (!reagovat && m_najeto >= 0)
        Prekresli(-1);
}

void Pismenka::setPismenka(const QString& pismenka) {
    m_pismenka = pismenka;
    m_posledniStisknute = -1;
    zrusVyber(0);
    Prekresli(-1);
    Rozmer();
}

void Pismenka::setStisknuta(const QString& stisknuta) {
    if (stisknuta == m_stisknuta)
        return;
    zrusVyber(static_cast<int>(stisknuta.size()) + 1);
    m_stisknuta = stisknuta;
    // A tile already taken is passed over, so repeated letters need as many tiles. For tiles
    // "abca" and the text "aa", tile 1 gets number 1 and tile 4 number 2, and the next press gets
    // 3. A character with no free tile is skipped.
    for (qsizetype k = 0; k < stisknuta.size(); ++k) {
        const QString znak = stisknuta.mid(k, 1);
        for (qsizetype i = 0; i < m_pismenka.size(); ++i) {
            const size_t policko = static_cast<size_t>(i) + 1;
            if (m_poradi[policko] < 0 && m_pismenka.mid(i, 1).compare(znak, Qt::CaseInsensitive) == 0) {
                m_poradi[policko] = static_cast<int>(k) + 1;
                break;
            }
        }
    }
    Prekresli(m_najeto);
}

void Pismenka::sestavStisknuta() {
    // The map sorts by selection number, not by place: in "kos", pressing tile 3 and then tile 1
    // gives "sk".
    std::map<int, QString> podlePoradi;
    for (qsizetype i = 0; i < m_pismenka.size(); ++i) {
        const int poradi = m_poradi[static_cast<size_t>(i) + 1];
        if (poradi >= 0)
            podlePoradi[poradi] += m_pismenka[i];
    }
    m_stisknuta.clear();
    for (const auto& [poradi, znaky] : podlePoradi)
        m_stisknuta += znaky;
}

QImage Pismenka::licePolicka(int index, QChar znak) const {
    const C_Skiny* skin = Skiny();
    if (!skin)
        return {};
    if (prazdnePolicko(znak))
        return skin->GameBE();
    // The order of the tests sets which face wins: empty, then hovered or last pressed, then
    // selected, then the plain or all-correct face. While m_zobrazitMinVybrane is on, selected
    // tiles get no face of their own, but the last pressed one keeps the hover face.
    if (index == m_najeto || (index == m_posledniStisknute && m_zobrazitMinVybrane))
        return skin->GameBA();
    if (jeVybrane(index) && !m_zobrazitMinVybrane)
        return skin->GameBW();
    return m_vsechnoSpravne ? skin->GameBR() : skin->GameBN();
}

void Pismenka::Prekresli(int index) {
    // Moving within one tile costs no repaint. An index of -1 passes this test, so it can be used
    // to force one.
    if (index == m_najeto && index >= 0)
        return;
    platform::drawing::RasterSurface& s = surface();
    s.cls();
    m_pozadi.nakresli(s);
    m_najeto = index;
    const double t = m_velikost;
    const double vyskaA = s.textHeight(QStringLiteral("A"));
    for (qsizetype i = 0; i < m_pismenka.size(); ++i) {
        const QChar znak = m_pismenka[i];
        const double vlevo = static_cast<double>(i) * t;
        if (znak != u' ') {
            const QImage lice = licePolicka(static_cast<int>(i) + 1, znak);
            if (!lice.isNull() && t > 0) {
                platform::drawing::PictureArea oblast;
                oblast.width1 = t;
                oblast.height1 = t;
                s.paintPicture(lice, vlevo, 0, oblast);
            }
        }
        if (!prazdnePolicko(znak)) {
            const QString text = QString(znak).toUpper();
            s.setCurrentX(vlevo + t / 2 - s.textWidth(text) / 2);
            s.setCurrentY(t / 2 - vyskaA / 2);
            s.printInline(text);
        }
    }
    ukaz();
}

void Pismenka::Rozmer() {
    const double pocet = static_cast<double>(m_pismenka.size());
    m_velikost = std::round(vyska());
    // Tiles are as high as the control unless the row would be too wide. For 8 letters in 6000 by
    // 1000 twips, 8000 does not fit, so the size becomes 6000 / 9, rounded to 667, and the row
    // takes 5336.
    if (sirka() < pocet * m_velikost)
        m_velikost = std::round(sirka() / (pocet + 1));
    pismoDoCtverce(surface(), m_velikost);
    const int najeto = m_najeto;
    // Without this reset Prekresli would take the unchanged hovered tile for nothing to do and
    // leave the old size on screen.
    m_najeto = -1;
    Prekresli(najeto);
}

void Pismenka::pohyb(double x, double y, Qt::MouseButtons) {
    if (!m_reagovatNaMys || m_velikost <= 0)
        return;
    if (jeUvnitr(x, y))
        Prekresli(static_cast<int>(std::round(x) / m_velikost) + 1);
    else
        Prekresli(-1);
}

void Pismenka::odchod() {
    if (m_reagovatNaMys)
        Prekresli(-1);
}

void Pismenka::mousePressEvent(QMouseEvent* event) {
    // Brings the hovered tile up to date first, as the press acts on m_najeto.
    pohyb(twipsX(*event), twipsY(*event), event->buttons());
    if (!m_reagovatNaMys || m_najeto < 0)
        return;
    QString pismeno;
    if (m_najeto <= m_pismenka.size()) {
        int& poradi = m_poradi[static_cast<size_t>(m_najeto)];
        // A second press frees the tile. Numbers are not handed out again, so a tile selected once
        // more goes to the end of the text.
        poradi = poradi >= 0 ? -1 : m_dalsiPoradi++;
        sestavStisknuta();
        pismeno = m_pismenka.mid(m_najeto - 1, 1).toLower();
    }
    Q_EMIT ClickPismeno(pismeno);
    Q_EMIT ClickRetezec(m_stisknuta);
    m_posledniStisknute = m_najeto;
}

void Pismenka::mouseReleaseEvent(QMouseEvent* event) {
    if (jeUvnitr(*event))
        Q_EMIT MouseUp();
}

void Pismenka::keyPressEvent(QKeyEvent* event) {
    // Esc is the window's, which closes on it.
    if (event->key() == Qt::Key_Escape) {
        DrawnControl::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty())
        Q_EMIT KeyPress(text.at(0).unicode());
}

void Pismenka::resizeEvent(QResizeEvent* event) {
    DrawnControl::resizeEvent(event);
    Rozmer();
}

} // namespace controls
