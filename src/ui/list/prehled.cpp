/*
 * Shows a scrollable list of items on a drawing surface and turns mouse and key input into a
 * current item, marks and signals. Input handlers change state without painting; a timer calls
 * Nakresli, which repaints when the Stav snapshot differs from the last one painted. Seznam sets
 * the source, and ZobrazPrehled then resets the marks and places the current item. Drawing takes
 * its columns from m_vzhled and its positions from a fresh PrehledGeometrie in twips, while the
 * scroll bar counts quarters of an item.
 */
#include "ui/list/prehled.h"

#include "core/main_hlavni.h"
#include "platform/drawing/elided_text.h"
#include "platform/drawing/picture_units.h"
#include "platform/drawing/surface_widget.h"
#include "platform/key_codes.h"
#include "platform/numerics.h"
#include "ui/controls/pronunciation_renderer.h"
#include "ui/controls/srol.h"
#include "ui/list/mouse_wheel.h"
#include "ui/list/text_cut.h"
#include "ui/skin/c_skiny.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

using platform::drawing::PictureArea;
using platform::drawing::pictureHeightTwips;
using platform::drawing::pictureWidthTwips;
using platform::drawing::RasterOp;
using platform::drawing::RasterSurface;
using platform::drawing::SurfaceWidget;

namespace {

constexpr int kTwipu = platform::kTwipsPerPixel;
constexpr int kSirkaSrolu = 255;      // the scroll bar as placed
constexpr int kIntervalKontroly = 10; // ms between the checks whether a repaint is due
// Ordinary items use records 0 to 14 at most, whatever PocetSloupcu says; the current item's
// records may go up to 30.
constexpr int kNejvicRadnychZaznamu = 15;
constexpr uint32_t kBarvaOkraje = 0x800000; // navy
constexpr double kVyskaVyslovnosti = 195;   // a glyph run counts as this high

// A picture stretched to (x, y, w, h), only the part of it inside the rectangle (L, T, R, B).
void kresliOrezany(RasterSurface& s, const QImage& obrazek, double x, double y, double w, double h,
                   RasterOp op, double L, double T, double R, double B) {
    const double x1 = std::max(x, L);
    const double y1 = std::max(y, T);
    const double x2 = std::min(x + w, R);
    const double y2 = std::min(y + h, B);
    // Leaves before the divisions below when no part is visible or a size is zero.
    if (x2 <= x1 || y2 <= y1 || w <= 0 || h <= 0)
        return;
    if (x1 == x && y1 == y && x2 == x + w && y2 == y + h) {
        s.paintPicture(obrazek, x, y, PictureArea{w, h}, op);
        return;
    }
    // Converts target twips to source twips. A picture 300 wide stretched to 600 gives sx = 0.5;
    // placed at x = -100 with L = 0 and R beyond 500, it is drawn 500 wide from source offset 50,
    // using 250 of the source.
    const double sx = pictureWidthTwips(obrazek) / w;
    const double sy = pictureHeightTwips(obrazek) / h;
    s.paintPicture(
        obrazek, x1, y1,
        PictureArea{x2 - x1, y2 - y1, (x1 - x) * sx, (y1 - y) * sy, (x2 - x1) * sx, (y2 - y1) * sy}, op);
}

RasterOp operace(int32_t zpusob) {
    return zpusob == 1 ? RasterOp::And : zpusob == 2 ? RasterOp::Or : RasterOp::Copy;
}

// A point on one axis: 0 from the start by the record's distance, 1 the middle, 2 from the end; any
// other value keeps where the last output left the position.
double misto(int32_t pozice, double odstup, double od, double po, double posledni) {
    switch (pozice) {
    case 0:
        return od + odstup;
    case 1:
        return od + (po - od) / 2;
    case 2:
        return po - odstup;
    default:
        return posledni;
    }
}

// Turns an anchor point into the start of something delka long. With bod 1000 and delka 300 the
// start is 850 for 0, 700 for 2 and 1000 otherwise.
double vystred(int32_t centrovani, double bod, double delka) {
    return centrovani == 0 ? bod - delka / 2 : centrovani == 2 ? bod - delka : bod;
}

} // namespace

Prehled::Prehled(QWidget* parent)
    : QWidget(parent), m_plocha(new SurfaceWidget(this)), m_srol1(new srol(this)),
      m_casovac(kIntervalKontroly) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and plain hovering would go
    // unnoticed.
    m_plocha->setMouseTracking(true);
    m_plocha->installEventFilter(this);
    m_plocha->setFocusPolicy(Qt::NoFocus);
    // Dotted is the resting style: Nakresli draws its box around the current item with whatever
    // style is set, so kresliRamecek returns to Dot after changing it.
    m_plocha->surface().setDrawStyle(platform::drawing::DrawStyle::Dot);
    // Clicks on the bar keep the focus on the list, and keys there are the list's keys.
    m_srol1->setFocusPolicy(Qt::NoFocus);
    for (QWidget* cast : m_srol1->findChildren<QWidget*>())
        cast->setFocusPolicy(Qt::NoFocus);
    m_srol1->resize(kSirkaSrolu / kTwipu, m_srol1->height());
    connect(&m_casovac, &platform::IntervalTimer::timeout, this, [this] { Nakresli(false); });
}

Prehled::~Prehled() {
    if (m_maFocus)
        MouseWheel::Unhook();
}

// Gives 0 without a source, so an index check against it also keeps a null m_seznam from being
// used.
int32_t Prehled::pocet() const {
    return m_seznam ? m_seznam->Count() : 0;
}

PrehledGeometrie Prehled::geometrie() const {
    return {static_cast<float>(m_vzhled.VelPolozky()),
            static_cast<float>(m_vzhled.VelPolozkyAktualni()),
            static_cast<float>(m_plocha->width() * kTwipu),
            static_cast<float>(m_plocha->height() * kTwipu),
            m_aktualni,
            m_srol1->Value()};
}

// Whatever should cause a repaint by itself must be part of this snapshot. A change elsewhere,
// such as in m_vzhled, shows only after Nakresli(true) or together with a change in here.
Prehled::Stav Prehled::stav() const {
    return {m_srol1->Value(), m_maFocus, m_najeto, m_aktualni, pocet(), m_pocetOznacenych};
}

void Prehled::Seznam(const core::ListSource* aSeznam) {
    m_seznam = aSeznam;
    m_maSeznam = true;
}

bool Prehled::Selected(int32_t Index) const {
    return Index >= 0 && Index < static_cast<int32_t>(m_oznaceno.size()) &&
           m_oznaceno[static_cast<size_t>(Index)];
}

// Marks or unmarks one item; an index outside the list is ignored. The vector grows on demand,
// because dopln can lengthen the list after ZobrazPrehled sized it. The counter moves only when
// the flag really flips, so it stays equal to the number of marks.
void Prehled::nastavOznaceni(int32_t i, bool oznaceno) {
    if (i < 0 || i >= pocet())
        return;
    if (i >= static_cast<int32_t>(m_oznaceno.size()))
        m_oznaceno.resize(static_cast<size_t>(i) + 1, 0);
    char& priznak = m_oznaceno[static_cast<size_t>(i)];
    if (static_cast<bool>(priznak) != oznaceno)
        m_pocetOznacenych += oznaceno ? 1 : -1;
    priznak = oznaceno;
}

void Prehled::zrusOznaceni() {
    std::fill(m_oznaceno.begin(), m_oznaceno.end(), 0);
    m_pocetOznacenych = 0;
}

// Replaces all marks by the range between kotva and the current item, in either direction, so
// m_aktualni must be updated first. Without multiple selection it only clears. An anchor of -1
// counts as 0: with item 3 current, items 0 to 3 are marked.
void Prehled::oznacRozsah(int32_t kotva) {
    zrusOznaceni();
    if (!m_multiVyber)
        return;
    const int32_t od = std::max(std::min(kotva, m_aktualni), 0);
    const int32_t po = std::min(std::max(kotva, m_aktualni), pocet() - 1);
    for (int32_t i = od; i <= po; ++i)
        nastavOznaceni(i, true);
}

QString Prehled::GetAktualId() const {
    if (m_aktualni < 0 || m_aktualni >= pocet())
        return {};
    const core::ListItem* polozka = m_seznam->Item(m_aktualni);
    return polozka ? polozka->ID() : QString();
}

// Joins the IDs of the marked items with commas in list order, not in the order of marking. With
// no marks it falls back to the current item's ID, which is empty when there is no current item.
QString Prehled::GetSelectedId() const {
    const int32_t n = pocet();
    if (n > 0 && m_pocetOznacenych > 0) {
        QStringList id;
        for (int32_t i = 0; i < n; ++i)
            if (Selected(i))
                if (const core::ListItem* polozka = m_seznam->Item(i))
                    id << polozka->ID();
        return id.join(u',');
    }
    return GetAktualId();
}

// Resets the view to the source's present content and returns the index really used. With 10
// items, 12 becomes 9; a negative index becomes -1, meaning no current item. Marks are kept by
// index, so they are all dropped.
int32_t Prehled::ZobrazPrehled(int32_t newAktualni) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("prehled"), QStringLiteral("ZobrazPrehled"), QString());
    const int32_t n = pocet();
    // An empty list keeps the index it is given, so the list that fills again has its current item.
    if (n > 0 && newAktualni >= n)
        newAktualni = n - 1;
    if (newAktualni < 0)
        newAktualni = -1;
    m_aktualni = newAktualni;
    m_oznaceno.assign(static_cast<size_t>(n), 0);
    m_pocetOznacenych = 0;
    // How many rows fit is known only once the list has its size: until then the resize handler, which
    // shows the list again, places the current item.
    if (m_maVelikost) {
        nastavPosuvnik();
        zobrazAktualni();
    }
    // Forced, because the items may differ while index, count and scroll position equal those of
    // the last painting.
    Nakresli(true);
    return newAktualni;
}

// Sets the scroll range in quarters of an item. For 100 items with 20 visible, Max is 4 * 80 + 1 =
// 321 and a large step is 80. A hidden bar goes back to 0, since geometrie() reads its value all
// the same.
void Prehled::nastavPosuvnik() {
    const int32_t n = pocet();
    const int32_t vis = geometrie().viditelnych();
    if (vis > n) {
        m_srol1->hide();
        m_srol1->setValue(0);
    } else {
        m_srol1->show();
        m_srol1->setMax(4 * (n - vis) + 1);
        m_srol1->setMin(0);
        m_srol1->setSmallChange(1);
        m_srol1->setLargeChange(4 * vis);
    }
}

// A list read in parts gets its next parts while the view is within two pages of its end, so the rows
// that scrolling and the keys reach are there; to the end for End and the letter search.
void Prehled::dopln(bool vse) {
    if (!m_seznam)
        return;
    // With Value 40 and 20 visible rows, reading goes on until 10 + 40 = 50 items are there or
    // NactiDalsi returns false.
    const int32_t potreba = m_srol1->Value() / 4 + 2 * std::max(geometrie().viditelnych(), 1);
    bool pridano = false;
    while ((vse || pocet() < potreba) && m_seznam->NactiDalsi())
        pridano = true;
    // The bar's Max depends on the item count; without this the added items could not be scrolled
    // to.
    if (pridano)
        nastavPosuvnik();
}

// Scrolls only when the current item is not comfortably in view. With 20 visible rows from the
// top, item 18 passes the test 0 + 20 >= 20 and nothing moves, while item 50 gives 4 * 31 + 2 =
// 126, so the view starts 31.5 items down. The cap matters at the end: item 99 of 100 would give
// 322 where Max is 321.
void Prehled::zobrazAktualni() {
    const int32_t n = m_aktualni;
    if (n < 0)
        return;
    const int32_t vis = geometrie().viditelnych();
    const float nahore = static_cast<float>(m_srol1->Value()) / 4;
    if (nahore > static_cast<float>(n)) {
        m_srol1->setValue(4 * n);
    } else if (nahore + static_cast<float>(vis) >= static_cast<float>(n + 2)) {
        return;
    } else {
        const int32_t t = 4 * (n - vis + 1) + 2;
        m_srol1->setValue(t > m_srol1->Max() ? m_srol1->Max() : t);
    }
}

void Prehled::WheelUp() {
    if (m_srol1->isHidden())
        return; // the whole list fits: there is nothing to scroll
    if (m_srol1->Value() - 4 >= m_srol1->Min())
        m_srol1->setValue(m_srol1->Value() - 4);
}

void Prehled::WheelDown() {
    if (m_srol1->isHidden())
        return;
    if (m_srol1->Value() + 4 <= m_srol1->Max())
        m_srol1->setValue(m_srol1->Value() + 4);
}

// ---- painting

void Prehled::Nakresli(bool MusiSePrekreslit) {
    if (!m_seznam)
        return;
    // Reads ahead before the snapshot is taken, so that its count already includes the new items.
    dopln(false);
    const Stav novy = stav();
    if (!MusiSePrekreslit && novy == m_posledni)
        return;
    m_posledni = novy;
    RasterSurface& s = m_plocha->surface();
    if (novy.pocet == 0) {
        ZobrazNenalezeno();
        return;
    }
    s.cls();
    const PrehledGeometrie g = geometrie();
    const int32_t n = m_aktualni;
    const std::vector<int32_t> viditelne = this->viditelne(g);

    // Frames are drawn before any cell, because the cells lie on top of them.
    for (int32_t i : viditelne)
        if (i != n && (Selected(i) || i == m_najeto))
            kresliRamecek(s, i, g);

    if (n >= 0 && n < novy.pocet) {
        // Without marks the current item gets the full frame. Once there are marks, the frame
        // means "marked", and the dotted box shows which item is current.
        if (m_pocetOznacenych == 0) {
            kresliRamecek(s, n, g);
        } else {
            if (Selected(n))
                kresliRamecek(s, n, g);
            s.box(0, g.horni(n), g.Sw - 10, g.dolni(n));
        }
        // The current item's records follow the ordinary ones: with 4 ordinary and 3 current
        // records it uses 4 to 6. The max gives it one record even when its count is 0.
        const int prvni = m_vzhled.PocetSloupcu();
        const int konec = std::max(prvni + m_vzhled.PocetSloupcuAktualni(), prvni + 1);
        for (int r = prvni; r < konec && r < C_vzhledPrehledu::kPocetZaznamu; ++r) {
            nastavPismo(s, m_vzhled.Zaznam(r));
            kresliBunku(s, m_vzhled.Zaznam(r), n, g);
        }
    }

    // Goes column by column, so the font is set once per record instead of once per cell. Record 0
    // is used even when PocetSloupcu is 0.
    for (int r = 0; r == 0 || (r < m_vzhled.PocetSloupcu() && r < kNejvicRadnychZaznamu); ++r) {
        const Sloupec& zaznam = m_vzhled.Zaznam(r);
        nastavPismo(s, zaznam);
        for (int32_t i : viditelne)
            if (i != n)
                kresliBunku(s, zaznam, i, g);
    }
    m_plocha->update();
}

std::vector<int32_t> Prehled::viditelne(const PrehledGeometrie& g) const {
    std::vector<int32_t> polozky;
    const int32_t n = pocet();
    for (int32_t i = g.prvniViditelna(); i < n; ++i) {
        // Added before the check, so the item that posledniViditelna stops at is still included.
        polozky.push_back(i);
        if (g.posledniViditelna(i))
            break;
    }
    return polozky;
}

// Tells which texts stand where without painting: it repeats Nakresli's choice of records and its
// placement by umistiText on a local surface that only measures. Pictures, pronunciations and
// empty texts are left out.
std::vector<Prehled::TextPolozky> Prehled::TextyViditelnych() const {
    std::vector<TextPolozky> texty;
    if (!m_seznam)
        return texty;
    const PrehledGeometrie g = geometrie();
    platform::drawing::RasterSurface s;
    const int prvniAktualni = m_vzhled.PocetSloupcu();
    const int konecAktualni = std::max(prvniAktualni + m_vzhled.PocetSloupcuAktualni(), prvniAktualni + 1);
    for (int32_t i : viditelne(g)) {
        const bool aktualni = i == m_aktualni;
        const int od = aktualni ? prvniAktualni : 0;
        const int po = aktualni ? konecAktualni : std::max(m_vzhled.PocetSloupcu(), int16_t{1});
        for (int r = od; r < po && r < C_vzhledPrehledu::kPocetZaznamu; ++r) {
            const Sloupec& z = m_vzhled.Zaznam(r);
            if (z.Typobsahu != 0 || (!aktualni && r >= kNejvicRadnychZaznamu))
                continue;
            nastavPismo(s, z);
            const UmisteniTextu u = umistiText(s, z, i, g);
            if (!u.text.isEmpty())
                texty.push_back(
                    {i, u.text, QRectF(u.x, u.y, s.textWidth(u.text), s.textHeight(u.text)), g.Sw - 10});
        }
    }
    return texty;
}

void Prehled::ZobrazNenalezeno() {
    RasterSurface& s = m_plocha->surface();
    s.cls();
    s.setFont({});
    s.setFontSize(20);
    // The size has to be settled before the centring below, which measures with the font then set.
    if (s.textWidth(m_nicNenalezeno) > s.width())
        s.setFontSize(12);
    s.setCurrentX(s.width() / 2 - s.textWidth(m_nicNenalezeno) / 2);
    s.setCurrentY(s.height() / 2 - s.textHeight(m_nicNenalezeno) / 2);
    s.print(m_nicNenalezeno);
    m_plocha->update();
}

void Prehled::nastavPismo(RasterSurface& s, const Sloupec& zaznam) {
    platform::drawing::VbFont pismo;
    pismo.size = zaznam.Velpisma > 0 ? zaznam.Velpisma : 1;
    pismo.bold = zaznam.Tucne;
    pismo.italic = zaznam.Kurziva;
    pismo.underline = zaznam.Podtrzeni;
    s.setFont(pismo);
}

// Draws the frame of item i: a plain box without a skin, otherwise nine pictures laid out row by
// row, 0 to 2 at the top, 3 to 5 in the middle and 6 to 8 at the bottom.
void Prehled::kresliRamecek(RasterSurface& s, int32_t i, const PrehledGeometrie& g) {
    const double L = 0;
    const double R = g.Sw - 10;
    const double T = g.horni(i);
    const double B = g.dolni(i);
    const C_Skiny* skin = Skiny();
    if (!skin) {
        // Without a skin the dotted line is the focus frame: only the current item of a focused list has it.
        const bool fokus = i == m_aktualni && m_maFocus;
        s.setDrawStyle(fokus ? platform::drawing::DrawStyle::Dot : platform::drawing::DrawStyle::Solid);
        s.box(L, T, R, B);
        s.setDrawStyle(platform::drawing::DrawStyle::Dot);
        return;
    }
    const double Bc = B - 20; // a gap between frames
    // Picks the first picture of a set of nine: 9 for an item that is only hovered, 0 for a marked
    // or current one while the list has the focus, 18 for the same without it.
    const int sada = (i == m_najeto && !Selected(i) && i != m_aktualni) ? 9 : m_maFocus ? 0 : 18;
    std::array<QImage, 9> kus;
    for (int k = 0; k < 9; ++k)
        kus[static_cast<size_t>(k)] = skin->PrehledObr(static_cast<int16_t>(sada + k));
    auto w = [&](int k) { return pictureWidthTwips(kus[static_cast<size_t>(k)]); };
    auto h = [&](int k) { return pictureHeightTwips(kus[static_cast<size_t>(k)]); };
    auto kresli = [&](int k, double x, double y, double sirka, double vyska) {
        s.paintPicture(kus[static_cast<size_t>(k)], x, y, PictureArea{sirka, vyska});
    };
    // The order matters: the middle is stretched over the whole frame, the edges run its full
    // length over that, and each corner comes after the two edges it overlaps.
    kresli(4, L, T, R - L, Bc - T);
    kresli(1, L, T, R - L, h(1));
    kresli(7, L, Bc - h(7), R - L, h(7));
    kresli(3, L, T, w(3), Bc - T);
    kresli(0, L, T, w(0), h(0));
    kresli(6, L, Bc - h(6), w(6), h(6));
    kresli(5, R - w(5), T, w(5), Bc - T);
    kresli(2, R - w(2), T, w(2), h(2));
    kresli(8, R - w(8), Bc - h(8), w(8), h(8));
}

// Works out the text of a cell and its top left corner. The record's font must already be set on
// s, because the alignment and the cut both measure with it. A null item gives an empty text.
Prehled::UmisteniTextu Prehled::umistiText(const RasterSurface& s, const Sloupec& z, int32_t i,
                                           const PrehledGeometrie& g) const {
    const core::ListItem* polozka = m_seznam->Item(i);
    if (!polozka)
        return {};
    const QString text = polozka->SeznamPolozka(z.ItemPolozky);
    const double R = g.Sw - 10;
    // Text is measured only for the anchorings that need it: painting a page measures hundreds of cells.
    const double x = vystred(z.Hcentrovani, misto(z.Hpozice, z.X, 0, R, s.currentX()),
                             z.Hcentrovani == 1 ? 0.0 : s.textWidth(text));
    const double y = vystred(z.VCentrovani, misto(z.Vpozice, z.Y, g.horni(i), g.dolni(i), s.currentY()),
                             z.VCentrovani == 1 ? 0.0 : s.textHeight(text));
    if (z.Width == 0)
        return {text, x, y};
    // A negative Width counts from the right side: with Sw 6000, Width -500 and x 1000 the room is
    // 4500.
    const double sirka = z.Width > 0 ? z.Width : g.Sw + z.Width - x;
    const auto sirkaTextu = [&s](const QString& t) { return s.textWidth(t); };
    const QString zkraceny = oriznoutText(text, sirka, sirkaTextu);
    // One word longer than the room, or the dots after the cut, would still run into the next cell: such a
    // text ends with "…" where its room ends.
    if (sirkaTextu(zkraceny) <= sirka)
        return {zkraceny, x, y};
    return {platform::drawing::elidedText(s.font(), text, sirka), x, y};
}

void Prehled::kresliBunku(RasterSurface& s, const Sloupec& z, int32_t i, const PrehledGeometrie& g) {
    const core::ListItem* polozka = m_seznam->Item(i);
    if (!polozka)
        return;
    const double L = 0;
    const double R = g.Sw - 10;
    const double T = g.horni(i);
    const double B = g.dolni(i);
    switch (z.Typobsahu) {
    case 0: {
        const UmisteniTextu u = umistiText(s, z, i, g);
        s.setCurrentX(u.x);
        s.setCurrentY(u.y);
        s.print(u.text);
        break;
    }
    case 2: {
        const QImage obrazek = polozka->SeznamPolozkaObrazek(z.ItemPolozky);
        if (obrazek.isNull())
            break;
        // Both limits must be positive for the picture to be stretched to them; with only one set
        // it keeps its own size.
        const bool danaVelikost = z.MaxSirkaObrazku > 0 && z.maxVyskaobrazku > 0;
        const double w = danaVelikost ? z.MaxSirkaObrazku : pictureWidthTwips(obrazek);
        const double h = danaVelikost ? z.maxVyskaobrazku : pictureHeightTwips(obrazek);
        const double x = vystred(z.Hcentrovani, misto(z.Hpozice, z.X, L, R, 0), w);
        const double y = vystred(z.VCentrovani, misto(z.Vpozice, z.Y, T, B, 0), h);
        kresliOrezany(s, obrazek, x, y, w, h, operace(z.ZpusobVykreslovaniObr), L, T, R, B);
        break;
    }
    case 3: {
        const QString text = polozka->SeznamPolozka(z.ItemPolozky);
        // The run must be measured before it can be aligned, hence two passes; the end x minus the
        // start L is its width.
        const double sirka = Main_hlavni::writepronunciationPublic(text, &s, L, T, false) - L;
        const double x = vystred(z.Hcentrovani, misto(z.Hpozice, z.X, L, R, s.currentX()), sirka);
        const double y = vystred(z.VCentrovani, misto(z.Vpozice, z.Y, T, B, s.currentY()), kVyskaVyslovnosti);
        Main_hlavni::writepronunciationPublic(text, &s, x, y, true);
        break;
    }
    default:
        break;
    }
}

// ---- input

void Prehled::stiskMysi(float y, int shift) {
    const int32_t kotva = m_aktualni;
    const int32_t zasah = geometrie().zasah(y);
    const int32_t n = pocet();
    m_kotva = kotva;
    // Keeps the index inside the list: a hit of 12 among 10 items becomes 9, and an empty list
    // gives 0.
    m_aktualni = std::clamp(zasah, 0, std::max(n - 1, 0));
    QPointer<Prehled> zivy(this);
    if (zasah == kotva)
        Q_EMIT OpakovaneOznaceni();
    else
        Q_EMIT ZmenaOznaceni();
    // A handler may have deleted this view, and then no member may be touched any more.
    if (!zivy)
        return;
    // The modifiers are compared for equality, so Ctrl and Shift together clear the marks like a
    // plain click.
    if (shift == platform::kCtrlMask && m_multiVyber) {
        // The first Ctrl+click also takes in the item that was current: with 2 current, Ctrl+click
        // on 5 marks both 2 and 5.
        if (m_pocetOznacenych == 0 && kotva >= 0 && !Selected(kotva) && kotva != m_aktualni)
            nastavOznaceni(kotva, true);
        nastavOznaceni(m_aktualni, !Selected(m_aktualni));
    } else if (shift == platform::kShiftMask && m_multiVyber) {
        oznacRozsah(kotva);
    } else {
        zrusOznaceni();
    }
    zobrazAktualni();
}

// Only records the hovered item; the changed snapshot makes the next timer check repaint.
void Prehled::pohybMysi(QPointF pozice) {
    const double x = pozice.x() * kTwipu;
    const double y = pozice.y() * kTwipu;
    const PrehledGeometrie g = geometrie();
    if (x >= 0 && y >= 0 && x <= g.Sw && y <= g.Sh)
        m_najeto = g.zasah(static_cast<float>(y));
    else
        m_najeto = -1;
}

// Acts on one key and returns whether the list uses it. A false return comes before any signal is
// emitted.
bool Prehled::klavesa(int keyCode, int shift) {
    constexpr int kEnd = 35;
    // Has to come before n is taken, or the jump and the search would end at the last item read so
    // far.
    if (keyCode == kEnd || (keyCode >= 65 && keyCode <= 90 && shift == 0))
        dopln(true);
    const int32_t n = pocet();
    int32_t i = m_aktualni;
    switch (keyCode) {
    case 33:
    case 34:
    case 35:
    case 36:
    case 38:
    case 40: {
        m_najeto = -1;
        // Paging stops at the ends: among 100 items with p = 19, code 34 moves from 60 to 79 but
        // from 85 to 99, and code 33 moves from 10 to 0.
        const int32_t p = geometrie().stranka();
        if (keyCode == 36)
            i = 0;
        else if (keyCode == 35)
            i = n - 1;
        else if (keyCode == 38 && i >= 1)
            i -= 1;
        else if (keyCode == 40 && i <= n - 2)
            i += 1;
        else if (keyCode == 33)
            i = i >= p ? i - p : 0;
        else if (keyCode == 34)
            i = i <= n - 1 - p ? i + p : n - 1;
        // On an empty list there is nothing to move to: the index stays for the list that fills again.
        if (n > 0)
            m_aktualni = std::min(i, n - 1);
        // Ctrl moves only the current item; marks and m_kotva stay, so separate items can be
        // marked with code 32.
        if (shift == platform::kCtrlMask) {
        } else if (shift == platform::kShiftMask) {
            // m_kotva is left alone, so repeated Shift moves resize one range: with anchor 2,
            // going from 5 back to 4 leaves 2 to 4 marked.
            oznacRozsah(m_kotva);
        } else {
            m_kotva = m_aktualni;
            zrusOznaceni();
        }
        break;
    }
    case 13:
        Q_EMIT Spusteni();
        // Skips the common ending, because a handler may have closed and deleted the view.
        return true;
    case 32:
        if (m_multiVyber && m_aktualni >= 0)
            nastavOznaceni(m_aktualni, !Selected(m_aktualni));
        break;
    default:
        if (keyCode < 65 || keyCode > 90)
            return false;
        if (shift != 0)
            break;
        // Looks for the next item whose text starts with the letter, wrapping round and testing
        // the current item last: with 5 items and 3 current the order is 4, 0, 1, 2, 3. From -1 it
        // starts at 0, and an empty list never reaches the modulo.
        for (int32_t krok = 1; krok <= n; ++krok) {
            const int32_t kandidat = (std::max(i, -1) + krok) % n;
            const core::ListItem* polozka = m_seznam->Item(kandidat);
            const QString text = polozka ? polozka->SeznamPolozka(0) : QString();
            if (!text.isEmpty() && text.at(0).toUpper() == QChar(keyCode)) {
                m_aktualni = kandidat;
                break;
            }
        }
        break;
    }
    zobrazAktualni();
    Q_EMIT ZmenaOznaceni();
    return true;
}

bool Prehled::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_plocha)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mys = static_cast<QMouseEvent*>(event);
        stiskMysi(static_cast<float>(mys->position().y() * kTwipu), platform::shiftState(mys->modifiers()));
        // False lets the surface handle the event too; this filter only listens.
        return false;
    }
    case QEvent::MouseButtonDblClick:
        Q_EMIT Spusteni();
        return false;
    case QEvent::MouseMove:
        pohybMysi(static_cast<QMouseEvent*>(event)->position());
        return false;
    case QEvent::Leave:
        m_najeto = -1;
        return false;
    default:
        return false;
    }
}

// A key the list does not use (Esc, F1, Left, ...) goes on to the window, so Esc closes a dialog whose list
// has the focus.
void Prehled::keyPressEvent(QKeyEvent* event) {
    const int kod = platform::keyCode(*event);
    const int shift = platform::shiftState(event->modifiers());
    QPointer<Prehled> zivy(this);
    if (!klavesa(kod, shift))
        event->ignore();
    // Signals sent by klavesa may have led to the deletion of this list, so KeyDown is emitted
    // only if it still exists.
    if (zivy)
        Q_EMIT KeyDown(kod, shift);
}

void Prehled::keyReleaseEvent(QKeyEvent* event) {
    Q_EMIT KeyUp(platform::keyCode(*event), platform::shiftState(event->modifiers()));
}

void Prehled::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    m_maFocus = true;
    MouseWheel::SetTarget(this);
    MouseWheel::Hook(window());
}

void Prehled::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_maFocus = false;
    // Only the hook is removed; the target stays set until the next focused list replaces it.
    MouseWheel::Unhook();
}

void Prehled::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Checks run only while the list is visible; changes made while it was hidden show at the
    // first check afterwards.
    m_casovac.start();
}

void Prehled::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_casovac.stop();
    m_najeto = -1;
}

// A list inside a window hears of the window's deactivation only as this event.
bool Prehled::event(QEvent* event) {
    const bool vysledek = QWidget::event(event);
    if (event->type() == QEvent::WindowDeactivate)
        m_najeto = -1;
    return vysledek;
}

void Prehled::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int sirka = width() * kTwipu;
    const int vyska = height() * kTwipu;
    // Until a size above 1000 twips both ways arrives, m_maVelikost stays false and ZobrazPrehled
    // leaves the scroll bar alone.
    if (sirka <= 1000 || vyska <= 1000)
        return;
    m_maVelikost = true;
    const int sirkaSrolu = m_srol1->width() * kTwipu;
    m_srol1->setGeometry(platform::twipsToPixels(sirka - sirkaSrolu - 20), platform::twipsToPixels(20),
                         m_srol1->width(), platform::twipsToPixels(vyska - 40));
    // For a width of 6000 and a bar of 255 twips, the surface runs from 150 to 5595 and the bar
    // starts at 5725.
    m_plocha->setGeometry(platform::twipsToPixels(150), platform::twipsToPixels(150),
                          platform::twipsToPixels(sirka - 300 - sirkaSrolu),
                          platform::twipsToPixels(vyska - 300));
    // Comes last, because the number of visible rows follows from the surface's new height.
    if (m_maSeznam)
        ZobrazPrehled(m_aktualni);
}

void Prehled::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(platform::colorFromBgr(kBarvaOkraje));
    // A one-pixel QPainter outline reaches one pixel past the rectangle's size, so without the
    // adjustment the right and bottom edges would be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
