/*
 * Keeps the state of a picture grid and redraws all of it from that state after each change. Cells
 * are numbered by rows from 0, and the same number indexes the pictures, the wrong marks, the
 * hover, the press and the keyboard cursor. Mouse and keyboard handlers change these fields and
 * meet in vyber, which emits Vybrano; whoever receives it answers with the marking methods. A new
 * round goes through clear, then Add for each place, then Zobraz, as neither of the first two
 * redraws.
 */
#include "windows/testing/vyber_obrazku.h"

#include "core/main_hlavni.h"
#include "platform/digit_keys.h"
#include "platform/drawing/picture_units.h"
#include "platform/numerics.h"
#include "vocabulary/c_slovicko.h"

#include <cmath>

namespace windows {

namespace {

// Colours carry blue in the high byte and red in the low one: 0x0080FF is red FF, green 80, blue
// 00.
constexpr uint32_t kOranzova = 0x0080FF;
constexpr uint32_t kSvetleCervena = 0x8080FF;
constexpr uint32_t kZelena = 0x00FF00;
constexpr int kSloupcu = 4;
constexpr double kPosunStisku = 100;
// The focus frame lies this far inside its cell's outline.
constexpr double kOdsazeniRamecku = 90;

// Tests against the full eight places, not against those taken; it guards the array indexes.
bool jeBunka(int16_t bunka) {
    return bunka >= 0 && bunka < VyberObrazku::kPocet;
}

} // namespace

VyberObrazku::VyberObrazku(QWidget* parent) : DrawnControl(parent) {
    // Tab and the window reach the grid; a click picks without moving the focus, as before.
    setFocusPolicy(Qt::TabFocus);
    surface().setBackColor(0xFFFFFF);
    surface().setForeColor(0x000000);
    surface().cls();
}

void VyberObrazku::UzJeKonec() {
    // The lock also hides the focus frame in Zobraz, since a control that already has the focus
    // keeps it when its policy changes.
    m_zamceno = true;
    m_najeto = -1;
    m_stisknuto = -1;
    m_klavesa.zrus();
    setFocusPolicy(Qt::NoFocus);
    Zobraz();
}

void VyberObrazku::SpravnaOdpoved(int16_t aOdpoved) {
    // Needs no range check: the number is only compared with the drawn cells, so -1 marks none.
    m_spravna = aOdpoved;
    Zobraz();
}

void VyberObrazku::SpatnaOdpoved(int16_t aSlovickoSPatne) {
    if (jeBunka(aSlovickoSPatne))
        m_spatne[static_cast<size_t>(aSlovickoSPatne)] = true;
    Zobraz();
}

bool VyberObrazku::JizVybrana(int16_t aSlovickoVybrana) const {
    return jeBunka(aSlovickoVybrana) && m_spatne[static_cast<size_t>(aSlovickoVybrana)];
}

void VyberObrazku::Add(C_slovicko* aSlovicko) {
    if (m_pocet >= kPocet)
        return;
    QImage obrazek;
    if (aSlovicko && aSlovicko->ObsahujeObrazek())
        obrazek = aSlovicko->ZobrazObrazek();
    m_obrazky[static_cast<size_t>(m_pocet)] = obrazek;
    ++m_pocet;
}

bool VyberObrazku::MaObrazek(int misto) const {
    return misto >= 0 && misto < m_pocet && !m_obrazky[static_cast<size_t>(misto)].isNull();
}

void VyberObrazku::clear() {
    for (QImage& obrazek : m_obrazky)
        obrazek = QImage();
    m_spatne.fill(false);
    m_pocet = 0;
    m_stisknuto = -1;
    m_spravna = -1;
    m_kurzor = 0;
    m_klavesa.zrus();
    m_zamceno = false;
    setFocusPolicy(Qt::TabFocus);
}

void VyberObrazku::Zobraz() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("Vyberobrazku"), QStringLiteral("Zobraz"), QString());
    if (m_pocet == 0)
        return;
    platform::drawing::RasterSurface& s = surface();
    s.cls();
    const double w = sirka();
    const double h = vyska();
    // The side comes from the width alone and serves as the height too, so the cells fill the
    // control only when it is half as high as wide.
    const double strana = w / kSloupcu;
    for (int k = 0; k < m_pocet; ++k) {
        const int16_t bunka = static_cast<int16_t>(k);
        const double x = (k % kSloupcu) * strana;
        const double y = (k / kSloupcu) * strana;
        s.box(x, y, x + strana, y + strana);
        // While a cell is pressed, only that one is orange and the hover is not shown.
        if ((bunka == m_najeto && m_stisknuto < 0) || bunka == m_stisknuto)
            s.filledBox(x, y, x + strana, y + strana, kOranzova);
        // Painted after the orange, so a mark covers hover and press.
        if (m_spatne[static_cast<size_t>(k)])
            s.filledBox(x, y, x + strana, y + strana, kSvetleCervena);
        else if (bunka == m_spravna)
            s.filledBox(x, y, x + strana, y + strana, kZelena);
        const QImage& obrazek = m_obrazky[static_cast<size_t>(k)];
        if (obrazek.isNull())
            continue;
        double sirkaObr = platform::drawing::pictureWidthTwips(obrazek);
        double vyskaObr = platform::drawing::pictureHeightTwips(obrazek);
        // A picture larger than the cell in either direction is halved once in both, which keeps
        // its proportions. In a cell of 2343.75 a picture of 3000 × 2000 is drawn as 1500 × 1000.
        if (sirkaObr > strana || vyskaObr > strana) {
            sirkaObr /= 2;
            vyskaObr /= 2;
        }
        double vlevo = x + strana / 2 - sirkaObr / 2;
        double nahore = y + strana / 2 - vyskaObr / 2;
        // The picture shifts down and right only while the pointer is over the pressed cell;
        // dragging off it moves the picture back.
        if (bunka == m_stisknuto && bunka == m_najeto) {
            vlevo += kPosunStisku;
            nahore += kPosunStisku;
        }
        platform::drawing::PictureArea oblast;
        oblast.width1 = sirkaObr;
        oblast.height1 = vyskaObr;
        s.paintPicture(obrazek, vlevo, nahore, oblast);
    }
    if (hasFocus() && !m_zamceno && jeBunka(m_kurzor)) {
        const double x = (m_kurzor % kSloupcu) * strana;
        const double y = (m_kurzor / kSloupcu) * strana;
        nakresliRamecekFokusu(x + kOdsazeniRamecku, y + kOdsazeniRamecku, x + strana - kOdsazeniRamecku,
                              y + strana - kOdsazeniRamecku);
    }
    // The outer edges of the last column and row fall exactly on w and h, so they are drawn again
    // 10 twips inside, where they can be seen.
    s.line(w - 10, 0, w - 10, h);
    s.line(0, h - 10, w, h - 10);
    ukaz();
}

// In a grid of 5000 × 2500 both steps are 1250, so the point (2600, 1300) gives column 2, row 1
// and cell 6. The result is not limited to the grid and means something only for a point inside
// the control; a grid without size gives -1.
int16_t VyberObrazku::bunka(double x, double y) const {
    const double sloupec = std::round(sirka() / kSloupcu);
    const double radek = std::round(vyska() / 2);
    if (sloupec <= 0 || radek <= 0)
        return -1;
    const int rx = static_cast<int>(std::floor(std::round(x) / sloupec));
    const int ry = static_cast<int>(std::floor(std::round(y) / radek));
    return static_cast<int16_t>(ry * kSloupcu + rx);
}

void VyberObrazku::pohyb(double x, double y, Qt::MouseButtons) {
    if (m_zamceno)
        return;
    m_najeto = jeUvnitr(x, y) ? bunka(x, y) : int16_t{-1};
    Zobraz();
}

void VyberObrazku::odchod() {
    if (m_zamceno || m_najeto < 0)
        return;
    m_najeto = -1;
    Zobraz();
}

void VyberObrazku::mousePressEvent(QMouseEvent* event) {
    if (m_zamceno)
        return;
    m_stisknuto = bunka(twipsX(*event), twipsY(*event));
    Zobraz();
}

void VyberObrazku::mouseReleaseEvent(QMouseEvent* event) {
    if (m_zamceno)
        return;
    // Releasing over another cell drops the press without a pick.
    if (m_stisknuto >= 0 && bunka(twipsX(*event), twipsY(*event)) == m_stisknuto) {
        vyber(m_stisknuto);
        return;
    }
    m_stisknuto = -1;
    Zobraz();
}

void VyberObrazku::vyber(int16_t bunka) {
    // The signal takes a reference, so it gets a local copy: a receiver that writes to it changes
    // neither the press nor the cursor. The receiver may mark cells or lock the grid, and the
    // redraw below then shows it.
    int16_t vybrana = bunka;
    Q_EMIT Vybrano(vybrana);
    m_stisknuto = -1;
    Zobraz();
}

// Edges stop the cursor, they do not wrap: Right on cell 3 stays on 3, and Down on cell 1 gives 5.
// Other keys give -1, which lets the caller tell them from an arrow at an edge.
int16_t VyberObrazku::soused(int klavesa) const {
    const int sloupec = m_kurzor % kSloupcu;
    const int radek = m_kurzor / kSloupcu;
    int posun = 0;
    switch (klavesa) {
    case Qt::Key_Left:
        posun = sloupec > 0 ? -1 : 0;
        break;
    case Qt::Key_Right:
        posun = sloupec < kSloupcu - 1 ? 1 : 0;
        break;
    case Qt::Key_Up:
        posun = radek > 0 ? -kSloupcu : 0;
        break;
    case Qt::Key_Down:
        posun = radek < kPocet / kSloupcu - 1 ? kSloupcu : 0;
        break;
    default:
        return -1;
    }
    return static_cast<int16_t>(m_kurzor + posun);
}

void VyberObrazku::keyPressEvent(QKeyEvent* event) {
    if (m_zamceno) {
        DrawnControl::keyPressEvent(event);
        return;
    }
    // Only shows the press; the pick comes in keyReleaseEvent. A digit below picks at once.
    if (m_klavesa.stisk(*event)) {
        m_stisknuto = m_kurzor;
        Zobraz();
        return;
    }
    const bool bezModifikatoru = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // A digit picks with Shift too: the Czech layout gives the digits with Shift, "+ěščřžýáíé" without.
    const bool bezPrikazu =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Digit 1 is cell 0 and 8 is cell 7; 9 gives 8 and 0 gives -1, and both fail the range test.
    const int cislice = platform::digitOfKey(*event) - 1;
    if (bezPrikazu && cislice >= 0 && cislice < kPocet) {
        m_kurzor = static_cast<int16_t>(cislice);
        vyber(m_kurzor);
        return;
    }
    // An arrow at an edge is used up here too and does not reach the base class.
    if (const int16_t cil = soused(event->key()); cil >= 0 && bezModifikatoru) {
        m_kurzor = cil;
        Zobraz();
        return;
    }
    DrawnControl::keyPressEvent(event);
}

void VyberObrazku::keyReleaseEvent(QKeyEvent* event) {
    // uvolneni comes first in the condition, so the key's release is noted even when the grid is
    // locked.
    if (m_klavesa.uvolneni(*event) && !m_zamceno)
        vyber(m_kurzor);
    else if (!event->isAutoRepeat())
        DrawnControl::keyReleaseEvent(event);
}

void VyberObrazku::focusInEvent(QFocusEvent* event) {
    DrawnControl::focusInEvent(event);
    // The focus frame depends on hasFocus(), so gaining the focus needs a redraw.
    Zobraz();
}

void VyberObrazku::focusOutEvent(QFocusEvent* event) {
    DrawnControl::focusOutEvent(event);
    // A key held down when the focus leaves picks nothing at its release elsewhere.
    m_klavesa.zrus();
    m_stisknuto = -1;
    Zobraz();
}

} // namespace windows
