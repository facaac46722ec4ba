/*
 * Lays out and paints a toolbar on one drawing surface and turns mouse and key input into clicks
 * on its buttons. The host loads the skin's pictures with NactiNastaveni, fills the list with Add
 * and calls Refresh, which walks the items from left to right while each drawing method returns
 * the x for the next. The left edges and widths stored on the way serve hit testing and
 * single-button redraws, so added items need a Refresh first. m_aktivni (pointer), m_stisknuty
 * (last press) and m_kurzor (keyboard) are indexes into that list.
 */
#include "ui/controls/my_ribbon.h"

#include "core/main_hlavni.h"
#include "platform/drawing/picture_units.h"
#include "platform/numerics.h"
#include "ui/controls/c_lang.h"
#include "ui/controls/text_fit.h"
#include "ui/controls/ttt2.h"
#include "ui/skin/c_skiny.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolTip>
#include <algorithm>

namespace controls {

namespace {

using platform::drawing::PictureArea;
using platform::drawing::RasterOp;

constexpr uint32_t kBarvaPodkladu = 0xC0FFFF;
constexpr double kMezeraZaLevymOkrajem = 50;
constexpr double kHorniPopiskuSkupiny = 1100;
constexpr double kSirkaTlacitka = 825;
// Room beside a caption on its button: a caption of the program's that is wider grows its button, a name
// the user gave is shortened.
constexpr double kOkrajTitulku = 60;
// Layout lengths are in twips. A button's face spans 90 to 90 + 800 = 890, which leaves the group
// captions at 1100 clear below it.
constexpr double kHorniTlacitka = 90;
constexpr double kVyskaTlacitka = 800;
constexpr double kMezeraZaTlacitkem = 100;
constexpr double kHorniPole = 400;
constexpr double kSirkaPole = 1500;
constexpr double kVyskaPole = 300;
constexpr double kSirkaMezery = 5000;

const QString kObjekt = QStringLiteral("ToolBar");

void zapis(const QString& procedura, const QString& detail = {}) {
    Main_hlavni::ZapisDoLogu(kObjekt, procedura, detail);
}

// A picture's size in twips as the layout has always measured it: from HIMETRIC, rounded half to even.
double sirkaTwips(const QImage& obrazek) {
    return platform::roundHalfEven(
        platform::drawing::himetricToTwips(platform::drawing::pictureWidthHimetric(obrazek)));
}
double vyskaTwips(const QImage& obrazek) {
    return platform::roundHalfEven(
        platform::drawing::himetricToTwips(platform::drawing::pictureHeightHimetric(obrazek)));
}

PictureArea naSirku(double sirka) {
    PictureArea area;
    area.width1 = sirka;
    return area;
}

} // namespace

MyRibbon::MyRibbon(QWidget* parent) : DrawnControl(parent) {
    setFocusPolicy(Qt::TabFocus);
    surface().setBackColor(kBarvaPodkladu);
    surface().setFont({QStringLiteral("Arial"), 8.25});
    m_txt = new QLineEdit(this);
    m_txt->hide();
    m_txt->setFrame(false);
    m_txt->setFont(platform::drawing::toQFont({QStringLiteral("Arial"), 12}));
    // Set before textChanged is connected, so this first text raises no TextChange.
    m_txt->setText(QStringLiteral("Text1"));
    m_txt->installEventFilter(this);
    connect(m_txt, &QLineEdit::textChanged, this, &MyRibbon::zmenaTextu);
}

MyRibbon::~MyRibbon() = default;

// Copies the skin's pictures and measures the two group edges once, for every later drawing.
// Without a skin it returns early and keeps what was there. A changed skin shows only after this
// call and a Refresh; icons are fetched in Add, so they need the items added again.
void MyRibbon::NactiNastaveni() {
    zapis(QStringLiteral("NactiNastaveni"));
    const C_Skiny* skin = Skiny();
    if (!skin)
        return;
    m_nastaveno = true;
    m_pozadi = skin->RibbonPozadi();
    m_levyOkraj = skin->RibbonLeft();
    m_pravyOkraj = skin->RibbonRight();
    m_tvarN = skin->RibbonButtonN();
    m_tvarA = skin->RibbonButtonA();
    m_tvarD = skin->RibbonButtonD();
    m_sirkaLeve = sirkaTwips(m_levyOkraj);
    m_sirkaPrave = sirkaTwips(m_pravyOkraj);
}

void MyRibbon::Add(const QString& Idstr, const QString& Text, int32_t Typ, int16_t Obrazek,
                   const QString& strTTT) {
    zapis(QStringLiteral("add"), Text);
    // A full bar ignores the item without telling the caller.
    if (m_pocet >= kMaxPolozek)
        return;
    // clear only resets the count, so slots from an earlier fill are reused and the list grows
    // only when the count has caught up with its size. Each field set below therefore overwrites
    // what an older item left there.
    if (static_cast<size_t>(m_pocet) == m_polozky.size())
        m_polozky.emplace_back();
    Polozka& p = m_polozky[static_cast<size_t>(m_pocet)];
    p.Typ = Typ;
    p.Idstr = Idstr;
    p.Text = Text;
    p.Obrazek = Obrazek;
    const C_Skiny* skin = Skiny();
    p.ikona = skin ? skin->RibbonButtonObr(Obrazek) : QImage();
    p.maska = skin ? skin->RibbonButtonObrM(Obrazek) : QImage();
    p.sirkaIkony = sirkaTwips(p.ikona);
    p.vyskaIkony = vyskaTwips(p.ikona);
    p.strTTT = strTTT;
    p.jmeno = false;
    p.selected = false;
    p.pressed = false;
    ++m_pocet;
}

void MyRibbon::AddSeJmenem(const QString& Idstr, const QString& Text, int16_t Obrazek) {
    // Add may refuse the item when the bar is full; the grown count proves that the slot at the
    // old count is the new button.
    const int predtim = m_pocet;
    Add(Idstr, Text, Tlacitko, Obrazek);
    if (m_pocet > predtim)
        m_polozky[static_cast<size_t>(predtim)].jmeno = true;
}

void MyRibbon::clear() {
    zapis(QStringLiteral("clear"));
    m_pocet = 0;
}

// Also serves as the range check for remembered indexes, which may point past the end, or at
// another kind of item, once the bar has been cleared and refilled.
bool MyRibbon::jeTlacitko(int index) const {
    return index >= 0 && index < m_pocet && m_polozky[static_cast<size_t>(index)].Typ == Tlacitko;
}

// Repeats the strip across the surface. The copies start one strip width in: a strip of 3000 twips
// on a surface of 10000 is pasted at 3000, 6000 and 9000. The test for a positive width keeps an
// empty picture from looping forever.
void NakresliPas(platform::drawing::RasterSurface& s, const QImage& pas) {
    s.setPicture(pas);
    if (const double sirkaPasu = platform::pixelsToTwips(pas.width()); sirkaPasu > 0)
        for (double x = sirkaPasu; x < s.width(); x += sirkaPasu)
            s.paintPicture(pas, x, 0);
}

// Repaints the whole bar. The running x is the only layout state: a case draws at x and moves it
// on, so a caption that widens one button shifts everything after it.
void MyRibbon::Refresh() {
    zapis(QStringLiteral("refresh"));
    auto& s = surface();
    NakresliPas(s, m_pozadi);
    // A rebuilt bar may have lost the button the focus frame sat on.
    if (hasFocus() && !jeTlacitko(m_kurzor))
        m_kurzor = dalsiTlacitko(0, 1);
    double x = 0;
    // The latest group start, needed at the group's end to place the caption. Only one is kept, so
    // groups cannot nest.
    int zacatek = 0;
    bool sTextovymPolem = false;
    for (int i = 0; i < m_pocet; ++i) {
        Polozka& p = m_polozky[static_cast<size_t>(i)];
        switch (p.Typ) {
        case ZacatekSkupiny:
            zacatek = i;
            x = NakresliLokraj(i, x);
            break;
        case KonecSkupiny:
            x = NakresliPokraj(i, zacatek, x);
            break;
        case Tlacitko:
            x = NakresliTlacitko(i, x, false);
            break;
        case Statistika:
            // These displays store a left edge but no width; ZjistiAPrvek counts anything but a
            // button as 0 wide, so they are never hit.
            p.left = x;
            x = ribbon::NakresliStat(s, Skiny(), x, p.Text, m_statistika);
            break;
        case Vysledek:
            p.left = x;
            x = ribbon::NakresliStatProc(s, x, vyska(), p.Text, m_hodnoceni ? m_hodnoceni() : 0);
            break;
        case Prubeh:
            x = NakresliStatPrubeh(i, x, false);
            break;
        case TextovePole:
            sTextovymPolem = true;
            NakresliText(i, x);
            x += kSirkaPole + kMezeraZaTlacitkem;
            break;
        case Mezera:
            m_stitkyLeft = x;
            x += kSirkaMezery;
            break;
        case Zvuk:
            p.left = x;
            x = ribbon::NakresliZvuk(s, Skiny(), x, vyska());
            break;
        case Cas:
            p.left = x;
            x = ribbon::NakresliCas(s, Skiny(), x, p.Text);
            break;
        default:
            break;
        }
    }
    // Taken before the closing edge picture is drawn, so the stored width leaves that picture out.
    m_sirkaPrvku = x;
    s.paintPicture(m_levyOkraj, x, 0, naSirku(m_sirkaLeve));
    // Hidden only after the walk has found no text field. Hiding it up front would take the focus
    // from a user who is typing whenever the bar is redrawn.
    if (!sTextovymPolem)
        m_txt->hide();
    ukaz();
}

double MyRibbon::NakresliLokraj(int index, double x) {
    zapis(QStringLiteral("NakresliLokraj"));
    surface().paintPicture(m_levyOkraj, x, 0, naSirku(m_sirkaLeve));
    m_polozky[static_cast<size_t>(index)].left = x;
    // The extra gap is added only once a skin has been loaded.
    return x + m_sirkaLeve + (m_nastaveno ? kMezeraZaLevymOkrajem : 0);
}

double MyRibbon::NakresliPokraj(int index, int zacatek, double x) {
    zapis(QStringLiteral("NakresliPokraj"));
    auto& s = surface();
    s.paintPicture(m_pravyOkraj, x, 0, naSirku(m_sirkaPrave));
    const Polozka& z = m_polozky[static_cast<size_t>(zacatek)];
    // Centres the group's caption between the start of its left edge and the end of its right
    // edge. With a left of 100, x at 1900 and a right edge of 100, the middle is 100 + (2000 -
    // 100) / 2 = 1050, and half the text width is taken off.
    s.setCurrentX(z.left + ((x + m_sirkaPrave) - z.left) / 2 - s.textWidth(z.Text) / 2);
    s.setCurrentY(kHorniPopiskuSkupiny);
    s.print(z.Text);
    m_polozky[static_cast<size_t>(index)].left = x;
    return x + m_sirkaPrave;
}

double MyRibbon::NakresliTlacitko(int index, double x, bool aktivni) {
    zapis(QStringLiteral("NakresliTlacitko"));
    auto& s = surface();
    Polozka& p = m_polozky[static_cast<size_t>(index)];
    const QString titulek = this->titulek(index);
    // A caption 900 wide gives a button of 900 + 120 = 1020; one of 700 needs only 820 and gets
    // the minimum of 825.
    const double sirka = std::max(kSirkaTlacitka, s.textWidth(titulek) + 2 * kOkrajTitulku);
    // A press wins over hovering, and hovering wins over the selected mark: a selected button
    // shows A under the pointer, and D when pressed or left alone.
    p.tvar = aktivni && !p.pressed ? 'A' : p.selected || p.pressed ? 'D' : 'N';
    s.paintPicture(p.tvar == 'A'   ? m_tvarA
                   : p.tvar == 'D' ? m_tvarD
                                   : m_tvarN,
                   x, kHorniTlacitka, naSirku(sirka));
    if (!p.maska.isNull()) {
        const double ix = x + sirka / 2 - p.sirkaIkony / 2;
        // The mask must come first: And keeps the face where the mask's bits are set and clears it
        // where they are not, then Or puts the icon's bits into the cleared place. In the other
        // order the mask would cut into the icon.
        s.paintPicture(p.maska, ix, kHorniTlacitka, {}, RasterOp::And);
        s.paintPicture(p.ikona, ix, kHorniTlacitka, {}, RasterOp::Or);
    }
    s.setCurrentX(x + sirka / 2 - s.textWidth(titulek) / 2);
    // The caption keeps its margin above the face's bottom edge too, where a selected or hovered face draws
    // its frame.
    s.setCurrentY(kHorniTlacitka + kVyskaTlacitka - kOkrajTitulku - s.textHeight(titulek));
    s.print(titulek);
    if (index == m_kurzor && hasFocus())
        nakresliRamecekFokusu(x + 45, kHorniTlacitka + 30, x + sirka - 60,
                              kHorniTlacitka + kVyskaTlacitka - 30);
    // Kept for hit testing and for redrawing this button alone. Such a redraw does not move its
    // neighbours, so a change of caption has to go through Refresh.
    p.left = x;
    p.width = sirka;
    return x + sirka + kMezeraZaTlacitkem;
}

QString MyRibbon::titulek(int index) {
    const Polozka& p = m_polozky.at(static_cast<size_t>(index));
    if (!p.jmeno)
        return p.Text;
    // A name keeps the caption's margins on the button, as a caption of the program's does.
    return zkratSTeckami(surface(), p.Text,
                         [](double sirka) { return sirka + 2 * kOkrajTitulku <= kSirkaTlacitka; });
}

void MyRibbon::NakresliText(int index, double x) {
    zapis(QStringLiteral("NakresliText"));
    m_txt->setGeometry(platform::twipsToPixels(x), platform::twipsToPixels(kHorniPole),
                       platform::twipsToPixels(kSirkaPole), platform::twipsToPixels(kVyskaPole));
    // Set before setText, whose change signal reaches zmenaTextu and writes into the item at this
    // index.
    m_indexTextu = index;
    const QString text = m_polozky[static_cast<size_t>(index)].Text;
    QPointer<MyRibbon> self(this);
    // Setting an equal text would still move the cursor to the end and drop the undo history,
    // which would disturb typing on each Refresh.
    if (m_txt->text() != text)
        m_txt->setText(text);
    if (self)
        m_txt->show();
}

double MyRibbon::NakresliStatPrubeh(int I, double Pozice, bool) {
    // An index outside the list draws nothing and hands the position back unchanged.
    if (I < 0 || I >= m_pocet)
        return Pozice;
    const double x =
        ribbon::NakresliStatPrubeh(surface(), Skiny(), Pozice, m_polozky[static_cast<size_t>(I)].Text);
    ukaz();
    return x;
}

void MyRibbon::SetText(const QString& Idstr, const QString& Text) {
    zapis(QStringLiteral("SetText"));
    // Only the first item with this id gets the text.
    for (int i = 0; i < m_pocet; ++i) {
        if (m_polozky[static_cast<size_t>(i)].Idstr == Idstr) {
            m_polozky[static_cast<size_t>(i)].Text = Text;
            break;
        }
    }
    Refresh();
}

void MyRibbon::SetFocusTextBox() {
    zapis(QStringLiteral("SetFocusTextBox"));
    m_txt->setFocus();
}

void MyRibbon::SetTextBox(const QString& TmpStr) {
    if (m_txt->text() != TmpStr)
        m_txt->setText(TmpStr);
}

// Redraws just the first item with this id, at its stored left edge, so it expects a button that
// Refresh has already placed.
void MyRibbon::SetSelected(const QString& Idstr, bool aSetSelected) {
    zapis(QStringLiteral("SetSelected"));
    for (int i = 0; i < m_pocet; ++i) {
        Polozka& p = m_polozky[static_cast<size_t>(i)];
        if (p.Idstr != Idstr)
            continue;
        p.selected = aSetSelected;
        NakresliTlacitko(i, p.left, i == m_aktivni);
        ukaz();
        return;
    }
}

// Finds the button whose face holds x, both edges excluded: with a left of 100 and a width of 825
// that is 100 < x < 925. Gaps and other items give -1. The height is not looked at here; pohyb
// checks it with jeUvnitr.
int MyRibbon::ZjistiAPrvek(double x) const {
    zapis(QStringLiteral("ZjistiAPrvek"), QString::number(x));
    for (int i = 0; i < m_pocet; ++i) {
        const Polozka& p = m_polozky[static_cast<size_t>(i)];
        const double w = p.Typ == Tlacitko ? platform::roundHalfEven(p.width) : 0;
        if (p.left < x && x < p.left + w)
            return i;
    }
    return -1;
}

bool MyRibbon::nadTextovymPolem(double x, double y) const {
    if (!m_txt->isVisible())
        return false;
    const QRect g = m_txt->geometry();
    const double l = platform::pixelsToTwips(g.left());
    const double t = platform::pixelsToTwips(g.top());
    return l < x && x < l + platform::pixelsToTwips(g.width()) && t < y &&
           y < t + platform::pixelsToTwips(g.height());
}

void MyRibbon::pohyb(double x, double y, Qt::MouseButtons tlacitka) {
    zapis(QStringLiteral("mouse Move"));
    const int i = ZjistiAPrvek(x);
    const bool leve = tlacitka.testFlag(Qt::LeftButton);
    // Dragging back onto the button where the press began presses it again, after leaving it had
    // lifted the mark.
    if (leve && i > 0 && i == m_stisknuty)
        m_polozky[static_cast<size_t>(i)].pressed = true;
    if (!jeUvnitr(x, y) || nadTextovymPolem(x, y)) {
        odchod();
        return;
    }
    if (i == m_aktivni)
        return;
    const int h = m_aktivni;
    // Sliding off a held button lifts its pressed look before it is redrawn below; m_stisknuty
    // stays, so the drag can come back.
    if (h > 0 && leve && jeTlacitko(h))
        m_polozky[static_cast<size_t>(h)].pressed = false;
    if (i > 0 && jeTlacitko(i)) {
        NakresliTlacitko(i, m_polozky[static_cast<size_t>(i)].left, true);
        ZobraziTTT(i);
    } else {
        SchovatTTT();
    }
    if (h > 0 && jeTlacitko(h))
        NakresliTlacitko(h, m_polozky[static_cast<size_t>(h)].left, false);
    m_aktivni = i;
    ukaz();
}

// Returns the hovered button to its resting look and drops the tip. With m_aktivni at -1, a
// release outside the bar finds no button and clicks nothing.
void MyRibbon::odchod() {
    if (m_aktivni > 0 && jeTlacitko(m_aktivni)) {
        Polozka& p = m_polozky[static_cast<size_t>(m_aktivni)];
        p.pressed = false;
        NakresliTlacitko(m_aktivni, p.left, false);
        ukaz();
    }
    SchovatTTT();
    m_aktivni = -1;
}

void MyRibbon::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The hovered button follows the press itself, in case no move came before it.
    pohyb(twipsX(*event), twipsY(*event), Qt::NoButton);
    const int h = m_aktivni;
    if (h > 0 && jeTlacitko(h)) {
        Polozka& p = m_polozky[static_cast<size_t>(h)];
        p.pressed = true;
        NakresliTlacitko(h, p.left, true);
        m_stisknuty = h;
        ukaz();
    }
}

void MyRibbon::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const int h = m_aktivni;
    // A click needs the press and the release on the same button.
    if (!(h > 0 && jeTlacitko(h) && h == m_stisknuty))
        return;
    Polozka& p = m_polozky[static_cast<size_t>(h)];
    p.pressed = false;
    // Redrawn before klik, because a Click handler may rebuild the bar or delete the ribbon.
    NakresliTlacitko(h, p.left, false);
    ukaz();
    klik(h);
}

void MyRibbon::klik(int index) {
    SchovatTTT();
    // A copy, since the handler may clear or refill the list while the signal is still being
    // delivered.
    const QString idstr = m_polozky[static_cast<size_t>(index)].Idstr;
    QPointer<MyRibbon> self(this);
    Q_EMIT Click(idstr);
    if (!self)
        return;
    // The clicked button counts as no longer hovered until the pointer moves over it again, and shows at
    // once the mark its handler may have toggled; a leave then finds nothing to redraw.
    if (m_aktivni == index)
        m_aktivni = -1;
    if (jeTlacitko(index)) {
        NakresliTlacitko(index, m_polozky[static_cast<size_t>(index)].left, index == m_aktivni);
        ukaz();
    }
}

// Steps through positions 1 to m_pocet - 1 and wraps at both ends, at most once round. With 5
// items, going right from 4 leads to 1, and going left from 0 leads to 4. A sole button finds
// itself again; -1 means there is none.
int MyRibbon::dalsiTlacitko(int od, int smer) const {
    // Position 0 never acts, as for the mouse; from 0 the way leads to the first or the last button.
    for (int krok = 1, i = od; krok < m_pocet; ++krok) {
        i += smer;
        if (i < 1)
            i = m_pocet - 1;
        else if (i >= m_pocet)
            i = 1;
        if (jeTlacitko(i))
            return i;
    }
    return -1;
}

void MyRibbon::presunKurzor(int index) {
    const int predtim = m_kurzor;
    // Moved before the redraws, as NakresliTlacitko compares with m_kurzor to decide on the frame:
    // the old button loses it and the new one gains it.
    m_kurzor = index;
    for (const int i : {predtim, m_kurzor})
        if (jeTlacitko(i))
            NakresliTlacitko(i, m_polozky[static_cast<size_t>(i)].left, i == m_aktivni);
    ukaz();
}

void MyRibbon::keyPressEvent(QKeyEvent* event) {
    if (jeTlacitko(m_kurzor) && m_klavesa.stisk(*event))
        return;
    switch (event->key()) {
    case Qt::Key_Left:
        presunKurzor(dalsiTlacitko(m_kurzor, -1));
        break;
    case Qt::Key_Right:
        presunKurzor(dalsiTlacitko(m_kurzor, 1));
        break;
    case Qt::Key_Home:
        presunKurzor(dalsiTlacitko(0, 1));
        break;
    case Qt::Key_End:
        presunKurzor(dalsiTlacitko(0, -1));
        break;
    default:
        DrawnControl::keyPressEvent(event);
        break;
    }
}

void MyRibbon::keyReleaseEvent(QKeyEvent* event) {
    // The release goes to m_klavesa before the button test, so it is seen even if the cursor's
    // button has gone since the press.
    if (m_klavesa.uvolneni(*event) && jeTlacitko(m_kurzor))
        klik(m_kurzor);
    else if (!event->isAutoRepeat())
        DrawnControl::keyReleaseEvent(event);
}

void MyRibbon::focusInEvent(QFocusEvent* event) {
    DrawnControl::focusInEvent(event);
    presunKurzor(jeTlacitko(m_kurzor) ? m_kurzor : dalsiTlacitko(0, 1));
}

void MyRibbon::focusOutEvent(QFocusEvent* event) {
    DrawnControl::focusOutEvent(event);
    m_klavesa.zrus();
    // The same index again: hasFocus is already false here, so this redraw removes the frame while
    // the position is kept for the next focus.
    presunKurzor(m_kurzor);
}

void MyRibbon::ZobraziTTT(int index) {
    zapis(QStringLiteral("ZobraziTTT"));
    const Polozka& p = m_polozky[static_cast<size_t>(index)];
    auto tip = std::make_unique<TTT2>();
    // The full text, so a name shortened on its button can be read here.
    tip->setTitle(p.Text);
    tip->setText(Lang().TTT(p.Obrazek));
    tip->setHwndParentControl(this);
    tip->setStyle(0);
    tip->setMultiLine(true);
    tip->setCentered(false);
    tip->Create();
    m_tip = std::move(tip);
}

void MyRibbon::SchovatTTT() {
    zapis(QStringLiteral("SchovatTTT"));
    m_tip.reset();
}

// pohyb only prepares the tip; it appears when Qt sends the ToolTip event. Without a prepared tip,
// one still on screen is hidden.
bool MyRibbon::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return DrawnControl::event(event);
    if (m_tip)
        m_tip->zobraz(static_cast<QHelpEvent&>(*event));
    else
        QToolTip::hideText();
    return true;
}

bool MyRibbon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_txt) {
        // Moves over the text field go to the field and not to the bar, so its Enter event ends
        // the hover.
        if (event->type() == QEvent::Enter)
            odchod();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Q_EMIT TextEnter(m_txt->text());
                // Taken here, so the key reaches neither the field nor a parent such as a dialog
                // with a default button.
                return true;
            }
        }
    }
    return DrawnControl::eventFilter(watched, event);
}

// The signal goes out before the item takes the text. A handler may delete the ribbon or shorten
// the bar, hence the pointer and range tests afterwards.
void MyRibbon::zmenaTextu(const QString& text) {
    QPointer<MyRibbon> self(this);
    Q_EMIT TextChange(text);
    if (self && m_indexTextu > 0 && m_indexTextu < m_pocet)
        m_polozky[static_cast<size_t>(m_indexTextu)].Text = text;
}

} // namespace controls
