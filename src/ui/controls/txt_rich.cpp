/*
 * Runs the entry by filtering the events of a drawing surface that covers the widget. Keys go to
 * klavesa() for caret moves and deletions and then, as text, through vlozZnaky() to znak(); the
 * mouse goes to mys(). They change m_text and the counts m_kurzor and m_kotva, then have
 * DrawText() repaint the whole line. Equal counts mean no selection, and both have to stay between
 * 0 and the text's length, since editing and painting use them unchecked. A signal handler may
 * destroy the entry, so work after an emit first tests a QPointer.
 */
#include "ui/controls/txt_rich.h"

#include "core/main_hlavni.h"
#include "platform/held_keys.h"
#include "platform/key_codes.h"
#include "platform/numerics.h"
#include "ui/controls/pronunciation_renderer.h"
#include "ui/controls/sound_play.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

const QString kObjekt = QStringLiteral("TxtRich");

// Colours are 0xBBGGRR: 0x000080 is a dark red and 0xFF8080 a light blue.
constexpr uint32_t kCerna = 0x000000;
constexpr uint32_t kBila = 0xFFFFFF;
constexpr uint32_t kSeda = 0xE7E7E7;
constexpr uint32_t kVyber = 0xFF8080;
constexpr uint32_t kSpravne = 0x008000;
constexpr uint32_t kSpatne = 0x000080;
constexpr uint32_t kZbytekNapovedy = 0xC0C0C0;
constexpr double kOdsazeni = 100; // twips before the first character
constexpr double kRozestup = 50;  // extra twips after each character of the rest of the mask
constexpr double kMezera = 200;   // twips between the text, the icons and the transcription
constexpr int kSirkaZvuku = 42;   // the embedded icons: 630 x 390 twips
constexpr int kVyskaZvuku = 26;

// The key codes the entry acts on, as the platform numbers them.
enum Klavesa : int16_t {
    Backspace = 8,
    Enter = 13,
    End = 35,
    Home = 36,
    Vlevo = 37,
    Vpravo = 39,
    Delete = 46,
    F1 = 112,
};

// Changes a copy of the surface's font and sets it back, so the size and the other font settings
// stay as they are.
void nastavPreskrtnuti(platform::drawing::DrawingSurface& s, bool preskrtnuto) {
    platform::drawing::VbFont font = s.font();
    font.strikeOut = preskrtnuto;
    s.setFont(font);
}

} // namespace

TxtRich::TxtRich(QWidget* parent)
    : QWidget(parent), m_picv(new platform::drawing::SurfaceWidget(this)), m_zvuk(new ::SoundPlay(m_picv)) {
    m_picv->setFocusPolicy(Qt::StrongFocus);
    m_picv->setAttribute(Qt::WA_InputMethodEnabled);
    platform::typesText(*m_picv);
    // The surface, not this widget, has the focus, so keys and input-method text arrive there and
    // the filter has to sit on it. The focus proxy passes a setFocus() on the entry to the same
    // place.
    m_picv->installEventFilter(this);
    setFocusProxy(m_picv);
    m_zvuk->resize(kSirkaZvuku, kVyskaZvuku);
    m_zvuk->hide();
    connect(m_zvuk, &::SoundPlay::SoundPlayClick, this, [this] { predejUdalost(&TxtRich::SoundPlay); });
    connect(m_zvuk, &::SoundPlay::SoundPlayBr, this, [this] { predejUdalost(&TxtRich::SoundPlayBr); });
    connect(m_zvuk, &::SoundPlay::SoundPlayAm, this, [this] { predejUdalost(&TxtRich::SoundPlayAm); });
    DrawText();
}

// The surface loses the focus as it goes; by then the entry must not repaint.
TxtRich::~TxtRich() {
    m_picv->removeEventFilter(this);
}

void TxtRich::setText(const QString& text) {
    m_text = text;
    // A shorter text could leave the old counts past its end, so both return to 0 before the
    // repaint uses them.
    m_kurzor = m_kotva = 0;
    DrawText();
}

void TxtRich::setNapoveda(const QString& napoveda) {
    m_napoveda = napoveda;
    DrawText();
}

void TxtRich::setVyslovnost(const QString& vyslovnost) {
    m_vyslovnost = vyslovnost;
    DrawText();
}

void TxtRich::setZobrazVyslovnost(bool zobraz) {
    m_zobrazVyslovnost = zobraz;
    DrawText();
}

void TxtRich::setZobrazZvukBr(bool zobraz) {
    m_zobrazZvukBr = zobraz;
    m_zvuk->setBr(zobraz);
}

void TxtRich::setZobrazZvukAm(bool zobraz) {
    m_zobrazZvukAm = zobraz;
    m_zvuk->setAm(zobraz);
}

void TxtRich::setEnabledEntry(bool enabled) {
    m_enabled = enabled;
    DrawText();
}

void TxtRich::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DrawText();
}

TxtRich::VzhledZnaku TxtRich::vzhledZnaku(QChar znak, int pozice, const QString& napoveda, bool enabled) {
    // The length is tested before the mask is indexed; pozice has to be at least 1. With the mask
    // "h_t" and the typed "hab", h is green, a is black because its place is hidden, and b is dark
    // red and struck through. Upper and lower case differ.
    if (!enabled || pozice > napoveda.size() || napoveda[pozice - 1] == u'_')
        return {kCerna, false};
    const bool shoda = napoveda[pozice - 1] == znak;
    return {shoda ? kSpravne : kSpatne, !shoda};
}

void TxtRich::DrawText() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("DrawText"), {});
    // A hidden entry gets its resize event only when shown; it is drawn at its size already.
    m_picv->setGeometry(rect());
    auto& s = m_picv->surface();
    const double w = s.width();
    const double h = s.height();
    // The size is set before the height is measured, as the line's y and the caret's length come
    // from it.
    s.setFontSize(m_fontSize);
    nastavPreskrtnuti(s, false);
    const double vyskaRadku = s.textHeight();
    s.setBackColor(m_enabled ? kBila : kSeda);
    s.cls();
    s.setDrawWidth(2);
    s.box(1, 1, w - 1, h - 1, kCerna);
    s.setDrawWidth(1);

    const double y = h / 2 - vyskaRadku / 2;
    // x runs in twips from left to right through the whole paint. With letters 120 wide, the third
    // one starts at 100 + 2 * 120 = 340.
    double x = kOdsazeni;
    const auto kurzor = [&](double at) {
        if (m_maFokus)
            s.line(at, y, at, y + vyskaRadku, kCerna);
    };
    // The loop below draws the caret after character i, so a caret before the first character, or
    // in an empty text, needs its own call.
    if (m_kurzor == 0)
        kurzor(x);
    for (int i = 1; i <= m_text.size(); ++i) {
        const QString c = m_text.mid(i - 1, 1);
        const double sirka = s.textWidth(c);
        // The selection may run either way: anchor 1 with caret 3 and anchor 3 with caret 1 both
        // select characters 2 and 3.
        const bool vybrano = (m_kotva < i && i <= m_kurzor) || (m_kurzor < i && i <= m_kotva);
        VzhledZnaku vzhled{kBila, false};
        if (vybrano)
            s.filledBox(x, y, x + sirka, y + vyskaRadku, kVyber);
        else
            vzhled = vzhledZnaku(c[0], i, m_napoveda, m_enabled);
        nastavPreskrtnuti(s, vzhled.preskrtnuto);
        s.setForeColor(vzhled.barva);
        s.setCurrentX(x);
        s.setCurrentY(y);
        s.printInline(c);
        x += sirka;
        if (i == m_kurzor)
            kurzor(x);
    }
    // A wrong last letter leaves the strike-out on; without this the rest of the mask would be
    // struck through too.
    nastavPreskrtnuti(s, false);
    if (m_enabled) {
        s.setForeColor(kZbytekNapovedy);
        // The mask goes on from the typed length, so typed letters hide its start and a text at
        // least as long as the mask leaves nothing to draw. After two letters of 120 twips, the
        // last one of a three-letter mask starts at 340 and moves x to 340 + 120 + 50 = 510.
        for (int i = static_cast<int>(m_text.size()); i < m_napoveda.size(); ++i) {
            const QString m = m_napoveda.mid(i, 1);
            s.setCurrentX(x);
            s.setCurrentY(y);
            s.printInline(m);
            x += s.textWidth(m) + kRozestup;
        }
    }
    m_minX = x;

    // A disabled entry shows the icons only when the transcription is shown too.
    const bool ikony = m_zobrazZvuk && (m_zobrazVyslovnost || m_enabled);
    if (ikony) {
        m_zvuk->setBarvaPozadi(m_enabled ? 1 : 0);
        const double vlevo = x + kMezera;
        m_zvuk->move(platform::twipsToPixels(vlevo),
                     platform::twipsToPixels(h / 2 - platform::pixelsToTwips(m_zvuk->height()) / 2));
        m_zvuk->show();
        m_zvuk->Nakresli(0);
    } else {
        m_zvuk->hide();
    }
    if (m_zobrazVyslovnost) {
        // Reads the icons' place back in whole pixels, so rounding can't push the transcription
        // over them. For a line ending at 340 they start at 540 twips, pixel 36 at 15 twips per
        // pixel, and end at 36 + 42 = 78, or 1170 twips; the transcription then starts at 1370.
        const double vlevo =
            ikony ? platform::pixelsToTwips(m_zvuk->x() + m_zvuk->width()) + kMezera : x + kMezera;
        Main_hlavni::writepronunciationPublic(m_vyslovnost, &s, vlevo, h / 2 - 200, true);
    }
    m_picv->update();
}

void TxtRich::OdstranVybrany() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("OdstranVybrany"), {});
    // A caret behind the removed part has to move back to the anchor: "abcde" with anchor 1 and
    // caret 4 becomes "ae" with caret 1. A caret in front is already right, and the anchor is left
    // for the caller to set.
    if (m_kotva < m_kurzor) {
        m_text.remove(m_kotva, m_kurzor - m_kotva);
        m_kurzor = m_kotva;
    } else {
        m_text.remove(m_kurzor, m_kotva - m_kurzor);
    }
}

int TxtRich::NajdiPozici(double x) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("NajdiPozici"), {});
    const auto& s = m_picv->surface();
    // The whole width of the first character still counts as position 0.
    if (m_text.isEmpty() || x < s.textWidth(m_text.left(1)) + kOdsazeni)
        return 0;
    if (x > s.textWidth(m_text) + kOdsazeni)
        return static_cast<int>(m_text.size());
    // Takes the first i whose character end, plus half that character's width, lies right of x.
    // With letters 120 wide the limits are 280 for 1 and 400 for 2, so x = 270 gives 1 and x = 290
    // gives 2.
    for (int i = 1; i <= m_text.size(); ++i)
        if (x < s.textWidth(m_text.left(i)) + kOdsazeni + s.textWidth(m_text.mid(i - 1, 1)) / 2)
            return i;
    return static_cast<int>(m_text.size());
}

// The handler gets a reference to this local copy, so a code it writes back changes nothing here.
// After false no member may be touched.
bool TxtRich::vyvolejKeyPress(int16_t kod) {
    QPointer<TxtRich> zije(this);
    Q_EMIT KeyPress(kod);
    return !zije.isNull();
}

void TxtRich::predejUdalost(void (TxtRich::*udalost)()) {
    // Taken before the emit, as the handler may delete the entry. If it lives on, the focus
    // returns to the surface and typing can continue after a click on an icon.
    QPointer<TxtRich> zije(this);
    Q_EMIT(this->*udalost)();
    if (zije)
        m_picv->setFocus();
}

// The key-down part: action keys act; what a key types comes through znak() afterwards, so only a key
// that really inserts a character replaces the selection. False when a handler destroyed the entry.
bool TxtRich::klavesa(QKeyEvent* event) {
    const int16_t k = static_cast<int16_t>(platform::keyCode(*event));
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("KeyDown"), QString::number(k));
    if (!m_enabled)
        return true;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int delka = static_cast<int>(m_text.size());
    const bool vyber = m_kotva != m_kurzor;
    switch (k) {
    case Vlevo:
        if (m_kurzor > 0)
            --m_kurzor;
        break;
    case Vpravo:
        if (m_kurzor < delka)
            ++m_kurzor;
        break;
    case Home:
        m_kurzor = 0;
        break;
    case End:
        m_kurzor = delka;
        break;
    case F1:
    case Enter:
        // The handler may call setText(), which makes delka and vyber out of date; what follows
        // uses only the members.
        if (!vyvolejKeyPress(k))
            return false;
        break;
    case Delete:
        if (vyber)
            OdstranVybrany();
        else if (m_kurzor < delka)
            m_text.remove(m_kurzor, 1);
        break;
    case Backspace:
        if (m_kurzor > 0) {
            if (vyber) {
                OdstranVybrany();
            } else {
                m_text.remove(m_kurzor - 1, 1);
                --m_kurzor;
            }
        }
        break;
    default:
        // A key that types something keeps the selection for the character to replace.
        if (platform::typesACharacter(*event))
            return true;
        break;
    }
    // Without Shift the anchor follows the caret and the selection ends. With Shift it stays: from
    // 2 and 2, Shift with the right arrow gives caret 3 and selects the third character.
    if (!shift)
        m_kotva = m_kurzor;
    DrawText();
    return true;
}

void TxtRich::znak(QChar c) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("KeyPress"), QString::number(c.unicode()));
    if (!m_enabled)
        return;
    // Keys such as Enter and Backspace carry a control code as their text; klavesa() has already
    // acted on them, and this test keeps the code out of m_text.
    if (c >= u' ' && c.isPrint()) {
        if (m_kotva != m_kurzor)
            OdstranVybrany();
        m_text.insert(m_kurzor, c);
        ++m_kurzor;
    }
    m_kotva = m_kurzor;
    DrawText();
}

void TxtRich::vlozZnaky(const QString& text) {
    QPointer<TxtRich> zije(this);
    // Composing first turns a letter followed by a combining accent into one character where one
    // exists, so it takes one place against the mask.
    for (const QChar c : text.normalized(QString::NormalizationForm_C)) {
        if (!zije)
            return;
        znak(c);
    }
}

void TxtRich::mys(QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const double x = platform::kTwipsPerPixel * mouse->position().x();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_kurzor = m_kotva = NajdiPozici(x);
        break;
    case QEvent::MouseMove:
        if (mouse->buttons() != Qt::LeftButton)
            return;
        // Dragging moves the anchor and leaves the caret where the button went down, the reverse
        // of Shift with the arrows. Painting and removal accept both orders.
        m_kotva = NajdiPozici(x);
        break;
    case QEvent::MouseButtonDblClick:
        m_kotva = 0;
        m_kurzor = static_cast<int>(m_text.size());
        break;
    default:
        return;
    }
    DrawText();
}

bool TxtRich::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_picv)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Escape belong to the window: focus moves on, a dialog closes.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape)
            return false;
        // klavesa() goes first, and its false ends the condition before the destroyed entry is
        // used again. Text that comes with Ctrl, Alt or Meta is not typed.
        if (klavesa(key) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            vlozZnaky(key->text());
        return true;
    }
    case QEvent::InputMethod: {
        // Only committed text is taken; text still being composed is not drawn.
        vlozZnaky(static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    }
    case QEvent::InputMethodQuery: {
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        // The surface knows nothing of the text, so the input method gets the entry's own state;
        // ImEnabled follows the entry's switch, not the widget's.
        query->setValue(Qt::ImEnabled, m_enabled);
        query->setValue(Qt::ImSurroundingText, m_text);
        query->setValue(Qt::ImCursorPosition, m_kurzor);
        query->setValue(Qt::ImAnchorPosition, m_kotva);
        query->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
        mys(event);
        return false;
    case QEvent::FocusIn:
        // Set before the repaint, as DrawText() draws the caret only while this is true.
        m_maFokus = true;
        DrawText();
        return false;
    case QEvent::FocusOut:
        Main_hlavni::ZapisDoLogu(QStringLiteral("txtRich"), QStringLiteral("LostFocus"), {});
        m_maFokus = false;
        DrawText();
        return false;
    default:
        return false;
    }
}
