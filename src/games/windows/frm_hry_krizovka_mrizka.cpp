// The X-Word window's grid: drawing the rows, and the keys and the mouse of the grid.
#include "games/c_hry_krizovka.h"
#include "games/windows/frm_hry_krizovka.h"
#include "platform/drawing/surface_widget.h"
#include "platform/key_codes.h"
#include "platform/numerics.h"
#include "ui/controls/background_piece.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace games {
namespace {

constexpr double kBunka = 375, kPulBunky = 187.5, kStin = 40;
constexpr uint32_t kSeda = 0x808080, kCerna = 0;

// Text centred in the cell of the row and column.
void doBunky(platform::drawing::DrawingSurface& s, int radek, int sloupec, const QString& text) {
    s.setCurrentX(kBunka * sloupec + kPulBunky - s.textWidth(text) / 2);
    s.setCurrentY(kBunka * radek + kPulBunky - s.textHeight() / 2);
    s.printInline(text);
}

// The row or column of a point of the grid given in pixels.
int bunka(double pixely) {
    return static_cast<int>(std::round(pixely * platform::kTwipsPerPixel)) / static_cast<int>(kBunka);
}

} // namespace

void frmHryKrizovka::VykresliKrizovku() {
    platform::drawing::RasterSurface& s = m_picv->surface();
    s.cls();
    s.paintPicture(m_pozadi, 0, 0,
                   controls::vyrezPozadi(platform::pixelsToTwips(m_picv->x()),
                                         platform::pixelsToTwips(m_picv->y()), s.width(), s.height()));
    s.setDrawWidth(1);
    s.setForeColor(kCerna);
    s.setFontSize(10);
    const int n = m_mrizka.Radku();
    for (int r = 0; r < n && r < KrizovkaMrizka::kKreslenychRadku; ++r) {
        for (int c = m_mrizka.PrvniSloupec(r);
             c <= m_mrizka.PosledniSloupec(r) && c < KrizovkaMrizka::kKreslenychSloupcu; ++c) {
            s.filledBox(kBunka * c + kStin, kBunka * r + kStin, kBunka * (c + 1) + kStin,
                        kBunka * (r + 1) + kStin, kSeda);
            s.filledBox(kBunka * c, kBunka * r, kBunka * (c + 1), kBunka * (r + 1),
                        m_mrizka.BarvaBunky(r, c));
            s.box(kBunka * c, kBunka * r, kBunka * (c + 1), kBunka * (r + 1), kCerna);
            doBunky(s, r, c, m_mrizka.TextBunky(r, c));
        }
    }
    for (int r = 0; r < n; ++r)
        doBunky(s, r, c_hry_Krizovka::kTajnySloupec - m_mrizka.Pozice(r), m_mrizka.Popisek(r));
    m_picv->update();
}

void frmHryKrizovka::klavesa(const QKeyEvent& udalost) {
    m_mrizka.Klavesa(platform::keyCode(udalost));
    // Control characters (Enter, Backspace, Esc) only move the caret; everything printable is typed.
    if (const QString text = udalost.text(); !text.isEmpty() && text.at(0).isPrint())
        m_mrizka.Pis(text.at(0));
    ZobrazLegendu();
    VykresliKrizovku();
}

bool frmHryKrizovka::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt != m_picv || !m_krizovka)
        return QDialog::eventFilter(objekt, udalost);
    switch (udalost->type()) {
    case QEvent::KeyPress: {
        auto& klic = static_cast<QKeyEvent&>(*udalost);
        // Tab leaves the grid; Esc reaches the window, which it closes as the close box does.
        if (klic.key() == Qt::Key_Tab || klic.key() == Qt::Key_Backtab || klic.key() == Qt::Key_Escape)
            return false;
        klavesa(klic);
        return true;
    }
    case QEvent::MouseMove: {
        const QPointF bod = static_cast<QMouseEvent&>(*udalost).position();
        m_mrizka.NastavNajeti(bunka(bod.y()), bunka(bod.x()));
        VykresliKrizovku();
        return true;
    }
    case QEvent::MouseButtonPress: {
        const QPointF bod = static_cast<QMouseEvent&>(*udalost).position();
        m_mrizka.NastavKurzor(bunka(bod.y()), bunka(bod.x()));
        ZobrazLegendu();
        VykresliKrizovku();
        m_picv->setFocus();
        return true;
    }
    default:
        return QDialog::eventFilter(objekt, udalost);
    }
}

} // namespace games
