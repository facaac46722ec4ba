// The board of the page: its drawing, and laying letters with the mouse. A drag that begins on the rack
// keeps the pointer there (the rack got the press), so its moves and its release reach the board through
// their position on the screen.
#include "games/c_hry_scrable.h"
#include "games/windows/frm_hry_scrable.h"
#include "platform/numerics.h"
#include "ui/controls/pismenka.h"
#include "ui/skin/c_skiny.h"

#include <QMouseEvent>

namespace games {

namespace {

// Margin in twips left of and above the grid. Drawing adds it and pohybNadDeskou subtracts it, so
// both must use the same value or letters land beside the pointer.
constexpr double kOkrajDesky = 200;
constexpr uint32_t kSedaMrizky = 0xE0E0E0;

// Guards each use of the hovered square: m_najetoX and m_najetoY hold -1 off the board, and the
// margin can also give an index outside the grid, which must not reach the engine.
bool naPlose(int x, int y) {
    return x >= 0 && x < C_hry_scrable::kVelikost && y >= 0 && y < C_hry_scrable::kVelikost;
}

} // namespace

// Redraws the whole board from the engine's state, so callers change the engine or the hovered
// square first and then call this. Without an engine or a square size the surface is only cleared.
void frmHryScrable::Vykresli() {
    platform::drawing::RasterSurface& s = m_deska->surface();
    s.cls();
    if (!m_hra || m_policko <= 0) {
        m_deska->update();
        return;
    }
    const double c = m_policko;
    const int n = C_hry_scrable::kVelikost;
    s.setDrawStyle(platform::drawing::DrawStyle::Dot);
    // n squares have n + 1 edges, hence the <= in the loop.
    for (int i = 0; i <= n; ++i) {
        const double k = kOkrajDesky + i * c;
        s.line(kOkrajDesky, k, kOkrajDesky + n * c, k, kSedaMrizky);
        s.line(k, kOkrajDesky, k, kOkrajDesky + n * c, kSedaMrizky);
    }
    s.setDrawStyle(platform::drawing::DrawStyle::Solid);
    s.setFontSize(m_velikostPisma);
    s.setForeColor(0);
    const C_Skiny* skin = Skiny();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const QString pismeno = m_hra->ZobrazPismenko(x, y);
            if (pismeno.isEmpty())
                continue;
            const bool pevne = m_hra->JeVyhodnoceny(x, y);
            QImage lice;
            // During the turn settled letters and letters laid this turn get different faces.
            // After the evaluation JeSpravne is asked first, so a settled letter that is part of a
            // correct word gets GameBR too; GameBW is left for new letters that are not correct.
            // Without a skin the bare letter is drawn.
            if (skin) {
                if (!m_vyhodnoceno)
                    lice = pevne ? skin->GameBN() : skin->GameBA();
                else if (m_hra->JeSpravne(x, y))
                    lice = skin->GameBR();
                else
                    lice = pevne ? skin->GameBN() : skin->GameBW();
            }
            if (!lice.isNull()) {
                platform::drawing::PictureArea oblast;
                oblast.width1 = c;
                oblast.height1 = c;
                s.paintPicture(lice, kOkrajDesky + x * c, kOkrajDesky + y * c, oblast);
            }
            vykresliPismeno(pismeno, x, y);
        }
    }
    // Previews the letter in hand in grey on the hovered square, except over a settled one, where
    // it could not be laid. It is drawn last so that no tile face covers it.
    if (naPlose(m_najetoX, m_najetoY) && !m_hra->JeVyhodnoceny(m_najetoX, m_najetoY) && !m_vRuce.isEmpty()) {
        s.setForeColor(kSedaMrizky);
        vykresliPismeno(m_vRuce, m_najetoX, m_najetoY);
        s.setForeColor(0);
    }
    m_deska->update();
}

// Centres the letter across the square by its own width but down the square by the height of "A",
// so letters in a row share one vertical position. Font size and colour are those the caller has
// set.
void frmHryScrable::vykresliPismeno(const QString& pismeno, int x, int y) {
    platform::drawing::RasterSurface& s = m_deska->surface();
    const QString text = pismeno.toUpper();
    s.setCurrentX(kOkrajDesky + x * m_policko + m_policko / 2 - s.textWidth(text) / 2);
    s.setCurrentY(kOkrajDesky + y * m_policko + m_policko / 2 - s.textHeight(QStringLiteral("A")) / 2);
    s.printInline(text);
}

// The widget's rectangle includes the margin, so true does not yet mean a square; naPlose decides
// that.
bool frmHryScrable::naDesce(QPoint globalne) const {
    return m_deska->rect().contains(m_deska->mapFromGlobal(globalne));
}

void frmHryScrable::pohybNadDeskou(QPoint globalne) {
    if (m_vyhodnoceno || m_policko <= 0)
        return;
    const QPoint bod = m_deska->mapFromGlobal(globalne);
    if (m_deska->rect().contains(bod)) {
        const double x = platform::pixelsToTwips(bod.x());
        const double y = platform::pixelsToTwips(bod.y());
        // Taking off half a square before rounding finds the square around the pointer. With a
        // margin of 200 and squares of 400, x = 700 gives (700 - 200 - 200) / 400 = 0.75, so
        // square 1, which spans 600 to 1000. Exactly on an edge the even index wins: x = 600 gives
        // 0.5, so square 0.
        m_najetoX = static_cast<int>(platform::roundHalfEven((x - m_policko / 2 - kOkrajDesky) / m_policko));
        m_najetoY = static_cast<int>(platform::roundHalfEven((y - m_policko / 2 - kOkrajDesky) / m_policko));
    } else {
        // Off the board the hovered square is cleared, so the preview disappears and a release
        // lays nothing.
        m_najetoX = -1;
        m_najetoY = -1;
    }
    Vykresli();
}

// Lifts a letter laid this turn back into the hand. It works on the hovered square, so
// pohybNadDeskou has to run first for the same event. Settled letters stay where they are.
void frmHryScrable::stisknutoNaDesce() {
    if (m_vyhodnoceno || !naPlose(m_najetoX, m_najetoY) || !m_vRuce.isEmpty())
        return;
    const QString pismeno = m_hra->ZobrazPismenko(m_najetoX, m_najetoY);
    if (pismeno.isEmpty() || m_hra->JeVyhodnoceny(m_najetoX, m_najetoY))
        return;
    m_vRuce = pismeno;
    // The square is emptied in the engine at the press, not at the drop, so the letter must be
    // read before this line.
    m_hra->ZapisPismenko(QString(), m_najetoX, m_najetoY);
    m_pismenka->setPismenka(m_hra->ZobrazPismenkaAktualnihoHrace());
    Vykresli();
}

void frmHryScrable::pustenoNaDesce() {
    if (m_vyhodnoceno || !naPlose(m_najetoX, m_najetoY))
        return;
    // A release outside the grid has returned above with m_vRuce unchanged; only a release over a
    // square empties the hand.
    m_hra->ZapisPismenko(m_vRuce, m_najetoX, m_najetoY);
    m_vRuce.clear();
    m_pismenka->setPismenka(m_hra->ZobrazPismenkaAktualnihoHrace());
    Vykresli();
}

// Only notes the letter; the engine learns of it when it is dropped on a square.
void frmHryScrable::pismenoStojanu(const QString& pismeno) {
    m_vRuce = pismeno;
}

void frmHryScrable::pustenoNaStojan() {
    if (m_vRuce.isEmpty())
        return;
    // A letter lifted from the board has already left its square, so emptying the hand is enough;
    // the tiles are then read again from the engine.
    m_vRuce.clear();
    m_pismenka->setPismenka(m_hra->ZobrazPismenkaAktualnihoHrace());
    Vykresli();
}

bool frmHryScrable::eventFilter(QObject* objekt, QEvent* udalost) {
    const QEvent::Type typ = udalost->type();
    if (!m_hra || (typ != QEvent::MouseMove && typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonRelease))
        return Stranka::eventFilter(objekt, udalost);
    const auto* mys = static_cast<QMouseEvent*>(udalost);
    const QPoint globalne = mys->globalPosition().toPoint();
    if (objekt == m_deska) {
        // The hovered square is updated before the press or release is handled, because both
        // handlers act on that square and not on the event's position.
        pohybNadDeskou(globalne);
        if (typ == QEvent::MouseButtonPress)
            stisknutoNaDesce();
        else if (typ == QEvent::MouseButtonRelease)
            pustenoNaDesce();
        return true;
    }
    // The rack holds the pointer from its press to the release: a drag over the board hovers and drops
    // there.
    if (objekt == m_pismenka && mys->buttons() != Qt::NoButton && typ == QEvent::MouseMove)
        pohybNadDeskou(globalne);
    // A release over the board is consumed here; one anywhere else goes on to the base class.
    if (objekt == m_pismenka && typ == QEvent::MouseButtonRelease && naDesce(globalne)) {
        pohybNadDeskou(globalne);
        pustenoNaDesce();
        return true;
    }
    return Stranka::eventFilter(objekt, udalost);
}

} // namespace games
