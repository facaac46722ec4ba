/*
 * Draws the menu bar from three indexes and turns pointer and key input into Click. m_vybrana is
 * the marked page, m_aktivni the highlighted entry and m_kurzor the entry the keys act on; -1 in
 * the first two means none. The handlers change an index and then call Refresh, which repaints the
 * whole bar. Mouse presses and accepted keys both end in klik, which does not move the page mark
 * itself: that takes a call of ZmenVybranou.
 */
#include "ui/controls/q_menu.h"

#include "core/main_hlavni.h"
#include "platform/numerics.h"
#include "ui/skin/c_skiny.h"

#include <QPointer>

namespace controls {

namespace {

constexpr double kOkraj = 500;
constexpr double kKrok = 1600;
constexpr double kSirkaPolozky = 1500;

const QString kObjekt = QStringLiteral("Menu");

} // namespace

qMenu::qMenu(QWidget* parent) : DrawnControl(parent) {
    setFocusPolicy(Qt::TabFocus);
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("init"), {});
    surface().setFont({QStringLiteral("Arial"), 9.75});
    for (const char* text :
         {"Výběr lekcí", "Generovat lekci", "Statistika", "Revize", "Slovníček", "Hry", "Nastavení"}) {
        m_polozky.append(QString::fromUtf8(text));
        Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Add"), m_polozky.back());
    }
}

int16_t qMenu::polozkaNaX(double x) {
    // Entries start 1600 twips apart after a margin of 500: x 2099 gives 1599 / 1600 = 0 and x
    // 2100 gives 1. Integer division truncates toward zero, so x 0 gives -500 / 1600 = 0 and not
    // -1.
    return static_cast<int16_t>(static_cast<long long>(platform::roundHalfEven(x - kOkraj)) /
                                static_cast<long long>(kKrok));
}

void qMenu::ZmenVybranou(int16_t aVybrana) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("ZmenVybranou"), QString::number(aVybrana));
    m_vybrana = aVybrana;
    m_aktivni = -1;
    // An index outside the list, such as -1, unmarks the page but leaves the focus frame where it
    // was, so m_kurzor stays a valid entry.
    if (aVybrana >= 0 && aVybrana < m_polozky.size())
        m_kurzor = aVybrana;
    Refresh();
}

void qMenu::Refresh() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Refresh"), {});
    auto& s = surface();
    s.cls();
    const C_Skiny* skin = Skiny();
    if (skin) {
        platform::drawing::PictureArea roztazene;
        roztazene.width1 = sirka();
        s.paintPicture(skin->MenuBackGround(), 0, 0, roztazene);
    }
    s.setForeColor(0);
    for (int i = 0; i < m_polozky.size(); ++i) {
        const double x = kOkraj + kKrok * i;
        const bool vybrana = i == m_vybrana;
        const bool aktivni = i == m_aktivni;
        if (skin && (vybrana || aktivni))
            s.paintPicture(vybrana && aktivni ? skin->MenuButtonActive()
                           : aktivni          ? skin->MenuActive()
                                              : skin->MenuButton(),
                           x, 0);
        s.setCurrentX(x + kSirkaPolozky / 2 - s.textWidth(m_polozky[i]) / 2);
        s.setCurrentY(vyska() / 2 - s.textHeight(QStringLiteral("A")) / 2);
        s.print(m_polozky[i]);
        if (i == m_kurzor && hasFocus())
            nakresliRamecekFokusu(x, 15, x + kSirkaPolozky - 15, vyska() - 30);
    }
    ukaz();
}

void qMenu::pohyb(double x, double y, Qt::MouseButtons) {
    if (!jeUvnitr(x, y)) {
        odchod();
        return;
    }
    const int16_t polozka = polozkaNaX(x);
    // Moves within one entry stop here, so the bar is repainted only when the highlight changes.
    if (polozka == m_aktivni)
        return;
    m_aktivni = polozka;
    Refresh();
}

void qMenu::odchod() {
    m_aktivni = -1;
    Refresh();
}

void qMenu::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The entry is taken from the press itself, so a press with no move before it still hits its entry.
    const double x = twipsX(*event);
    // A press outside the bar is still reported, as -1.
    klik(jeUvnitr(x, twipsY(*event)) ? polozkaNaX(x) : int16_t{-1});
}

void qMenu::klik(int16_t polozka) {
    m_aktivni = polozka;
    // A slot may delete this menu while the signal runs. The QPointer is then null, and no member
    // may be touched afterwards.
    QPointer<qMenu> self(this);
    Q_EMIT Click(m_aktivni);
    if (!self)
        return;
    m_aktivni = -1;
    Refresh();
}

void qMenu::keyPressEvent(QKeyEvent* event) {
    if (m_klavesa.stisk(*event))
        return;
    const auto posledni = static_cast<int16_t>(m_polozky.size() - 1);
    switch (event->key()) {
    case Qt::Key_Left:
        // The frame wraps round: Left on entry 0 goes to entry 6, and Right on entry 6 goes to 0.
        m_kurzor = m_kurzor > 0 ? static_cast<int16_t>(m_kurzor - 1) : posledni;
        break;
    case Qt::Key_Right:
        m_kurzor = m_kurzor < posledni ? static_cast<int16_t>(m_kurzor + 1) : int16_t{0};
        break;
    case Qt::Key_Home:
        m_kurzor = 0;
        break;
    case Qt::Key_End:
        m_kurzor = posledni;
        break;
    default:
        DrawnControl::keyPressEvent(event);
        return;
    }
    Refresh();
}

void qMenu::keyReleaseEvent(QKeyEvent* event) {
    // The entry is reported on the release that m_klavesa accepts, so it is the one the frame sits
    // on at that moment.
    if (m_klavesa.uvolneni(*event))
        klik(m_kurzor);
    else if (!event->isAutoRepeat())
        DrawnControl::keyReleaseEvent(event);
}

void qMenu::focusInEvent(QFocusEvent* event) {
    DrawnControl::focusInEvent(event);
    Refresh();
}

void qMenu::focusOutEvent(QFocusEvent* event) {
    DrawnControl::focusOutEvent(event);
    m_klavesa.zrus();
    Refresh();
}

} // namespace controls
