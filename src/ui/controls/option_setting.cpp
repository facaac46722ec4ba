/*
 * Draws a list of rows and lets the pointer or the keys choose one. Rows sit in a fixed array, and
 * the start row, taken from the scroll bar when the rows do not fit, links array places to screen
 * rows in both Draw and FindAktualni. LoadSetting has to run first: until then the row step is 0,
 * so the pointer finds no row and no scroll bar is set up. Pointer and key choices both go through
 * vyber, which raises Click before the list is redrawn.
 */
#include "ui/controls/option_setting.h"

#include "core/main_hlavni.h"
#include "platform/numerics.h"
#include "ui/controls/srol.h"

#include <QPointer>
#include <cmath>

namespace controls {

namespace {

constexpr uint32_t kBarvaVybrane = 0xE4AF67;
constexpr uint32_t kBarvaAktivni = 0xEECC9D;
constexpr int kSirkaPosuvniku = 17; // pixels

const QString kObjekt = QStringLiteral("OptSetting");

} // namespace

OptionSetting::OptionSetting(QWidget* parent) : DrawnControl(parent), m_srol(new srol(this)) {
    setFocusPolicy(Qt::StrongFocus);
    surface().setFont({QStringLiteral("Arial"), 8.25});
    m_srol->resize(kSirkaPosuvniku, qMax(height(), 1));
    m_srol->hide();
    m_srol->installEventFilter(this);
    connect(m_srol, &srol::Change, this, &OptionSetting::Draw);
    connect(m_srol, &srol::Scroll, this, &OptionSetting::Draw);
}

void OptionSetting::clear() {
    m_count = 0;
}

void OptionSetting::AddItem(const QString& Idstr, const QString& Text, const QImage& aPicture) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Add"), {});
    if (m_count >= kMaxRadku)
        return;
    m_radky[static_cast<size_t>(m_count)] = {Idstr, Text, aPicture};
    ++m_count;
}

void OptionSetting::LoadSetting() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("LoadSetting"), {});
    m_vyskaRadku = 400;
    m_mezera = 100;
    m_okraj = 100;
    // For a list 3000 twips wide and a bar of 255 twips this gives 3000 - 200 - 255 = 2545; the
    // row boxes then reach one margin further, to 2645, and stop 355 short of the right edge.
    m_vnitrniSirka =
        platform::roundHalfEven(sirka() - 2 * m_okraj - platform::pixelsToTwips(m_srol->width()));
}

void OptionSetting::SchovatAktualni() {
    // No row has index -1, so no row is marked or bold; the next Up or Down then lands on row 0.
    m_vybrana = -1;
    Draw();
}

void OptionSetting::NajdiVybranou(const QString& aHledej) {
    // When no caption matches, the earlier choice stays as it was.
    for (int16_t i = 0; i < m_count; ++i) {
        if (m_radky[static_cast<size_t>(i)].Text.compare(aHledej, Qt::CaseInsensitive) == 0) {
            m_vybrana = i;
            break;
        }
    }
    Draw();
}

void OptionSetting::Refresh() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Refresh"), {});
    Draw();
}

int16_t OptionSetting::prvni() const {
    // The bar's value counts whole rows. A hidden bar may still hold an old value, so it is not
    // asked.
    return m_sPosuvnikem ? static_cast<int16_t>(m_srol->Value()) : int16_t{0};
}

int16_t OptionSetting::FindAktualni(double y) const {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("FindAktualni"), QString::number(y));
    const double krok = m_mezera + m_vyskaRadku;
    if (krok == 0 || m_count == 0)
        return -1;
    // Taking off two gaps puts the border between rows in the middle of the gap. With a step of
    // 500, row 0 is drawn from 0 to 400 and row 1 from 500 to 900: y = 440 gives 0.48, row 0, and
    // y = 460 gives 0.52, row 1. The start row is then added for a scrolled list.
    const double radek = platform::roundHalfEven((y - 2 * m_mezera) / krok) + prvni();
    return static_cast<int16_t>(std::min<double>(radek, m_count - 1));
}

void OptionSetting::PripravPosuvnik() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("PripravPosuvnik"), {});
    const double krok = m_vyskaRadku + m_mezera;
    if (krok == 0)
        return;
    // Shows the bar when the height holds fewer steps than there are rows. For 10 rows in 2000
    // twips, 2000 / 500 = 4 fit, so the largest start row is 10 - 4 = 6 and the last page shows
    // rows 6 to 9. The 500 is the row height plus the gap set in LoadSetting.
    if (vyska() / krok >= m_count) {
        m_sPosuvnikem = false;
        m_srol->hide();
        return;
    }
    const auto v = static_cast<int32_t>(platform::roundHalfEven(vyska() / 500));
    m_sPosuvnikem = true;
    m_srol->setMin(0);
    m_srol->setMax(m_count - v);
    m_srol->setLargeChange(v);
    m_srol->show();
}

void OptionSetting::Draw() {
    // Setting the scroll bar's range may move its value, which asks for a drawing again: one is enough.
    if (m_kresli)
        return;
    m_kresli = true;
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Draw"), {});
    // This comes before prvni is read, because it decides whether the list is scrolled and may
    // move the bar's value.
    PripravPosuvnik();
    auto& s = surface();
    s.setBackColor(0xFFFFFF);
    s.setPicture({});
    s.cls();
    const int16_t prvniRadek = prvni();
    for (int i = 0; prvniRadek + i < m_count; ++i) {
        const int16_t index = static_cast<int16_t>(prvniRadek + i);
        const Radek& r = m_radky[static_cast<size_t>(index)];
        const double horni = i * (m_vyskaRadku + m_mezera);
        const double dolni = horni + m_vyskaRadku;
        if (index == m_vybrana)
            s.box(0, horni, m_vnitrniSirka + m_okraj, dolni, kBarvaVybrane);
        // Drawn after the chosen row's box and over the same area, so a chosen row under the
        // pointer shows the hover colour.
        if (index == m_aktivni)
            s.box(0, horni, m_vnitrniSirka + m_okraj, dolni, kBarvaAktivni);
        if (!r.obrazek.isNull())
            s.paintPicture(r.obrazek, m_okraj, horni + m_vyskaRadku / 2 - 100);
        s.setFontBold(index == m_vybrana);
        s.setForeColor(0);
        s.setCurrentX(r.obrazek.isNull() ? m_okraj : m_okraj + 400);
        // The height of "A" is used for every row, so captions sit at the same height in their
        // rows whatever letters they hold.
        s.setCurrentY(horni + m_vyskaRadku / 2 - s.textHeight(QStringLiteral("A")) / 2);
        s.print(r.Text);
        s.setFontBold(false);
        if (index == m_vybrana && hasFocus())
            nakresliRamecekFokusu(15, horni + 15, m_vnitrniSirka + m_okraj - 15, dolni - 15);
        if (horni > vyska())
            break;
    }
    ukaz();
    m_kresli = false;
}

void OptionSetting::pohyb(double x, double y, Qt::MouseButtons) {
    if (!jeUvnitr(x, y)) {
        odchod();
        return;
    }
    const int16_t radek = FindAktualni(y);
    // Moves within one row stop here, so the list is redrawn only when the pointer reaches another
    // row.
    if (radek == m_aktivni)
        return;
    m_aktivni = radek;
    Draw();
}

void OptionSetting::odchod() {
    m_aktivni = -1;
    Draw();
}

// The bar keeps its moves to itself, and the list stays under the pointer while it is over the bar: the
// pointer entering the bar is the pointer leaving the rows.
bool OptionSetting::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_srol && event->type() == QEvent::Enter)
        odchod();
    return DrawnControl::eventFilter(watched, event);
}

void OptionSetting::mousePressEvent(QMouseEvent* event) {
    // Nothing is chosen yet: the row is taken at the release, so the user can still slide to
    // another one.
    event->accept();
}

void OptionSetting::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const double y = twipsY(*event);
    const int16_t radek = FindAktualni(y);
    m_aktivni = radek;
    // Only a row in use clicks: not an empty list, nor a release above the first row.
    if (radek >= 0 && radek < m_count && y >= 0 && !vyber(radek))
        return;
    Draw();
}

bool OptionSetting::vyber(int16_t radek) {
    m_vybrana = radek;
    // A Click handler may delete this list. The guard notices it, and a caller that gets false
    // must return without touching a member or drawing.
    QPointer<OptionSetting> self(this);
    Q_EMIT Click(m_radky[static_cast<size_t>(radek)].Idstr);
    return !self.isNull();
}

void OptionSetting::ukazRadek(int16_t radek) {
    if (!m_sPosuvnikem)
        return;
    // Counts whole rows only, and at least one, so a list lower than a row still scrolls. With 4
    // whole rows and start row 0, choosing row 4 sets the start to 4 - 4 + 1 = 1, which shows rows
    // 1 to 4.
    const int32_t celych = std::max<int32_t>(1, static_cast<int32_t>(vyska() / (m_vyskaRadku + m_mezera)));
    if (radek < prvni())
        m_srol->setValue(radek);
    else if (radek >= prvni() + celych)
        m_srol->setValue(radek - celych + 1);
}

void OptionSetting::keyPressEvent(QKeyEvent* event) {
    const auto posledni = static_cast<int16_t>(m_count - 1);
    int16_t radek = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        radek = static_cast<int16_t>(std::max(m_vybrana - 1, 0));
        break;
    case Qt::Key_Down:
        // In an empty list the last index is -1; the check on the count below stops before it is
        // used.
        radek = static_cast<int16_t>(std::min<int>(m_vybrana + 1, posledni));
        break;
    case Qt::Key_Home:
        radek = 0;
        break;
    case Qt::Key_End:
        radek = posledni;
        break;
    default:
        DrawnControl::keyPressEvent(event);
        return;
    }
    // An empty list, or the first or last row already chosen: nothing to choose.
    if (m_count == 0 || radek == m_vybrana)
        return;
    // The keys take over from the pointer: the row it last framed is no longer where the user is, so only
    // the chosen row stays framed until the pointer moves again.
    m_aktivni = -1;
    if (!vyber(radek))
        return;
    ukazRadek(radek);
    Draw();
}

void OptionSetting::focusInEvent(QFocusEvent* event) {
    DrawnControl::focusInEvent(event);
    Draw();
}

void OptionSetting::focusOutEvent(QFocusEvent* event) {
    DrawnControl::focusOutEvent(event);
    Draw();
}

void OptionSetting::resizeEvent(QResizeEvent* event) {
    DrawnControl::resizeEvent(event);
    // The bar keeps its width and follows the right edge and the full height.
    m_srol->setGeometry(width() - m_srol->width(), 0, m_srol->width(), height());
}

} // namespace controls
