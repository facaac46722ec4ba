/*
 * Keeps a row of letters with a caret, edits it from key presses and mouse clicks, and draws it.
 * The handlers change the cells or pass a wanted position to ZmenaOznaeceni, which bounds the
 * caret and reports a move past either end as a signal. Zobrazit repaints the whole row from the
 * fields, so a changed field becomes visible only at its next call.
 */
#include "games/windows/pismenka_promeny.h"

#include "platform/held_keys.h"
#include "platform/numerics.h"

#include <QKeyEvent>
#include <cmath>

namespace games {

namespace {

// Blue is the high byte and red the low one: 0x0080FF has full red and half green, hence orange.
constexpr uint32_t kOranzova = 0x0080FF, kZluta = 0xC0FFFF, kZelena = 0xC0FFC0, kCervena = 0xC0C0FF,
                   kBila = 0xFFFFFF;
constexpr int kMezera = 10;

} // namespace

PismenkaPromeny::PismenkaPromeny(QWidget* parent) : DrawnControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    platform::typesText(*this);
    auto& s = surface();
    s.setBackColor(kBila);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(true);
}

void PismenkaPromeny::setZvyraznene(bool v) {
    m_zvyraznene = v;
    Zobrazit();
}

void PismenkaPromeny::setSpravne(bool v) {
    m_spravne = v;
    Zobrazit();
}

void PismenkaPromeny::setVyhodnoceno(bool v) {
    m_vyhodnoceno = v;
    Zobrazit();
}

// A gap closes up: cells A, empty, C give "AC", so a letter's place in the text can differ from
// its cell.
QString PismenkaPromeny::Text() const {
    QString text;
    for (const QChar znak : m_pismena)
        if (!znak.isNull())
            text += znak;
    return text;
}

void PismenkaPromeny::setText(const QString& text) {
    m_pismena.fill(QChar());
    if (!text.isEmpty())
        m_delkaSlova = static_cast<int16_t>(text.size());
    // A text of 12 characters sets the length to 12 but fills only ten cells; Zobrazit draws the
    // other two empty.
    for (qsizetype i = 0; i < text.size() && i < kBunek; ++i)
        m_pismena[static_cast<size_t>(i)] = text[i];
    Zobrazit();
}

void PismenkaPromeny::NastavPsaniNazacatek() {
    NastavPsani(0);
}

// Stores the caret unchecked and emits nothing, unlike ZmenaOznaeceni; code that writes at m_psat
// therefore tests the range itself.
void PismenkaPromeny::NastavPsani(int16_t newPsat) {
    m_psat = newPsat;
    Zobrazit();
}

// Does not redraw; the caller does. With four cells, position 4 leaves the caret on 3 and then
// emits KonecRadku. To the left the order is reversed: SipkaLeft goes out first and the caret
// becomes 0 afterwards, overriding a position that a directly connected receiver sets on this row.
void PismenkaPromeny::ZmenaOznaeceni(int position) {
    if (position < 0) {
        Q_EMIT SipkaLeft();
        m_psat = 0;
    } else if (position >= m_delkaSlova) {
        m_psat = static_cast<int16_t>(std::max(0, m_delkaSlova - 1));
        Q_EMIT KonecRadku();
    } else {
        m_psat = static_cast<int16_t>(position);
    }
}

void PismenkaPromeny::keyPressEvent(QKeyEvent* event) {
    const auto vyprazdni = [this] {
        if (m_psat >= 0 && m_psat < kBunek)
            m_pismena[static_cast<size_t>(m_psat)] = QChar();
    };
    switch (event->key()) {
    case Qt::Key_Backspace:
        vyprazdni();
        if (m_psat == 0)
            Q_EMIT SmazatRadek();
        else
            ZmenaOznaeceni(m_psat - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT KonecRadku();
        break;
    case Qt::Key_End:
        ZmenaOznaeceni(m_delkaSlova - 1);
        break;
    case Qt::Key_Home:
        ZmenaOznaeceni(0);
        break;
    case Qt::Key_Left:
        ZmenaOznaeceni(m_psat - 1);
        break;
    case Qt::Key_Up:
        Q_EMIT SipkaUp(m_psat);
        break;
    case Qt::Key_Right:
        ZmenaOznaeceni(m_psat + 1);
        break;
    case Qt::Key_Down:
        Q_EMIT SipkaDown(m_psat);
        break;
    case Qt::Key_Delete:
        vyprazdni();
        break;
    case Qt::Key_Escape:
        // The window's, which closes on it.
        DrawnControl::keyPressEvent(event);
        return;
    default: {
        const QString text = event->text();
        if (text.size() == 1 && text[0].unicode() >= 32 && !m_vyhodnoceno && m_psat >= 0 && m_psat < kBunek) {
            m_pismena[static_cast<size_t>(m_psat)] = text[0];
            // The letter must be stored first: on the last cell this call emits KonecRadku, and a
            // receiver reading Text() then finds the new letter in it. NecoStisknuto follows after
            // the redraw.
            ZmenaOznaeceni(m_psat + 1);
            Zobrazit();
            Q_EMIT NecoStisknuto();
            return;
        }
    }
    }
    Zobrazit();
}

void PismenkaPromeny::mousePressEvent(QMouseEvent* event) {
    const double h = vyska();
    // Taking off half a cell before rounding picks the cell under the pointer: with h = 600, x =
    // 1700 gives (1700 - 300) / 600 = 2.33, cell 2. A click past the last cell counts as leaving
    // the row and emits KonecRadku.
    if (h > 0)
        ZmenaOznaeceni(static_cast<int>(platform::roundHalfEven((twipsX(*event) - h / 2) / h)));
    setFocus(Qt::MouseFocusReason);
    Zobrazit();
}

void PismenkaPromeny::focusInEvent(QFocusEvent* event) {
    DrawnControl::focusInEvent(event);
    m_maFokus = true;
    Zobrazit();
    Q_EMIT Fokus();
}

void PismenkaPromeny::focusOutEvent(QFocusEvent* event) {
    DrawnControl::focusOutEvent(event);
    m_maFokus = false;
    Zobrazit();
}

void PismenkaPromeny::resizeEvent(QResizeEvent* event) {
    DrawnControl::resizeEvent(event);
    Zobrazit();
}

void PismenkaPromeny::Zobrazit() {
    auto& s = surface();
    const double h = std::round(vyska());
    // The letter takes 55% of the cell height, converted at 20 twips to the point: h = 600 gives
    // 16.5 points.
    s.setFontSize(h * 0.55 / 20);
    s.cls();
    for (int k = 0; k < m_delkaSlova; ++k) {
        uint32_t vypln = kBila, okraj = kZluta;
        // The first matching state wins: caret, then highlight, then verdict.
        if (k == m_psat && !m_vyhodnoceno && m_maFokus)
            vypln = okraj = kOranzova;
        else if (m_zvyraznene)
            vypln = okraj = kZluta;
        else if (m_vyhodnoceno)
            vypln = okraj = m_spravne ? kZelena : kCervena;
        s.filledBox(k * h, 0, (k + 1) * h - kMezera, vyska(), vypln);
        s.box(k * h, 0, (k + 1) * h - kMezera, vyska(), okraj);
        if (k < kBunek && !m_pismena[static_cast<size_t>(k)].isNull()) {
            const QString znak = QString(m_pismena[static_cast<size_t>(k)]).toUpper();
            s.setCurrentX(k * h + h / 2 - s.textWidth(znak) / 2);
            s.setCurrentY(h / 2 - s.textHeight() / 2);
            s.printInline(znak);
        }
    }
    for (int k = 0; k < m_delkaSlova; ++k)
        s.line(k * h - kMezera, 0, k * h - kMezera, vyska() - kMezera);
    s.line(0, 0, m_delkaSlova * h, 0);
    s.line(0, h - kMezera, m_delkaSlova * h, h - kMezera);
    s.line(0, 0, 0, vyska());
    s.line(m_delkaSlova * h - kMezera, 0, m_delkaSlova * h - kMezera, vyska());
    // A row that takes no typing shows no caret, so Tab's stop on it shows the focus frame instead.
    if (m_maFokus && m_vyhodnoceno)
        nakresliRamecekFokusu(3 * kMezera, 3 * kMezera, m_delkaSlova * h - 4 * kMezera,
                              vyska() - 4 * kMezera);
    ukaz();
}

} // namespace games
