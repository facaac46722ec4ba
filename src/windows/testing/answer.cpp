/*
 * Shows an entry box and, below it or in its place, the right answer with a speaker icon and a
 * transcription. The setters store flags and texts, and most end in rozvrzeni, which places the
 * widgets and repaints the surface m_picv from that state. The transcription appears either inside
 * the entry or beside the answer; m_vyslovnostVOdpovedi selects the second place. Sound clicks
 * from the entry and from the answer's own icon leave through the same three signals.
 */
#include "windows/testing/answer.h"

#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "platform/numerics.h"
#include "ui/controls/pronunciation_renderer.h"
#include "ui/controls/sound_play.h"
#include "ui/controls/txt_rich.h"

#include <QEvent>
#include <QLabel>

namespace windows {

namespace {

const QString kObjekt = QStringLiteral("Answer");

constexpr double kPismoOdpovedi = 8.25;
constexpr double kRezerva = 300;       // twips the answer may not reach of the box's width
constexpr double kOdsazeni1 = 100;     // left of the first answer line
constexpr double kOdsazeni2 = 200;     // left of the second answer line
constexpr double kPodVstupem = 150;    // between the entry and the first answer line
constexpr double kMezera = 200;        // between the answer text, the speaker and the transcription
constexpr int kSirkaZvuku = 615;       // twips
constexpr int kVyskaZvuku = 390;

void stopa(const QString& procedura) {
    Main_hlavni::ZapisDoLogu(kObjekt, procedura, QString());
}

// Layout is reckoned in twips while Qt places widgets in whole pixels, so a length sent through px
// and back through tw may come back slightly changed.
int px(double twips) {
    return platform::twipsToPixels(twips);
}
double tw(int pixels) {
    return platform::pixelsToTwips(pixels);
}

QLabel* radekOdpovedi(QWidget* rodic) {
    auto* l = new QLabel(rodic);
    l->setFont(okna::pismo(kPismoOdpovedi));
    // Lets clicks on the text fall through to m_picv, whose event filter moves the focus to the
    // entry.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}

} // namespace

// The speaker and both answer lines are children of m_picv, so the class must declare that member
// before them: members are initialised in the order of declaration.
Answer::Answer(QWidget* parent)
    : QWidget(parent),
      m_txtRich1(new TxtRich(this)),
      m_picv(new platform::drawing::SurfaceWidget(this)),
      m_soundPlay(new ::SoundPlay(m_picv)),
      m_lblOdpoved(radekOdpovedi(m_picv)),
      m_lblOdpoved2(radekOdpovedi(m_picv)) {
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_txtRich1);
    m_picv->surface().setBackColor(0xFFFFFF);
    m_picv->installEventFilter(this);
    m_txtRich1->setGeometry(0, 0, px(225), px(360));
    // The surface was created as a later sibling and fills the box, so without this it would cover
    // the entry.
    m_txtRich1->raise();
    m_soundPlay->resize(px(kSirkaZvuku), px(kVyskaZvuku));
    m_soundPlay->hide();

    connect(m_txtRich1, &TxtRich::KeyPress, this, [this](int16_t& kod) { Q_EMIT KeyPress(kod); });
    connect(m_txtRich1, &TxtRich::SoundPlay, this, &Answer::PlaySound);
    connect(m_txtRich1, &TxtRich::SoundPlayBr, this, &Answer::PlaySoundBr);
    connect(m_txtRich1, &TxtRich::SoundPlayAm, this, &Answer::PlaySoundAm);
    connect(m_soundPlay, &::SoundPlay::SoundPlayClick, this, &Answer::PlaySound);
    connect(m_soundPlay, &::SoundPlay::SoundPlayBr, this, &Answer::PlaySoundBr);
    connect(m_soundPlay, &::SoundPlay::SoundPlayAm, this, &Answer::PlaySoundAm);
}

Answer::~Answer() {
    // QWidget's destructor deletes the children after this class's part is gone; without the
    // filter, no late event of the surface is sent to a half-destroyed box.
    m_picv->removeEventFilter(this);
}

QString Answer::Text() const {
    return m_txtRich1->Text();
}
void Answer::setText(const QString& text) {
    m_txtRich1->setText(text);
}

QString Answer::Napoveda() const {
    return m_txtRich1->Napoveda();
}
void Answer::setNapoveda(const QString& napoveda) {
    m_txtRich1->setNapoveda(napoveda);
}

QString Answer::Vyslovnost() const {
    return m_txtRich1->Vyslovnost();
}
// The text goes to both places: the entry keeps its own, and m_vyslovnost is what rozvrzeni prints
// beside the answer.
void Answer::setVyslovnost(const QString& vyslovnost) {
    m_txtRich1->setVyslovnost(vyslovnost);
    m_vyslovnost = vyslovnost;
    rozvrzeni();
}

// The entry is told at once; the answer's speaker follows at the next rozvrzeni. The same holds
// for the two setters below.
void Answer::setZobrazZvuk(bool zobraz) {
    m_zobrazZvuk = zobraz;
    m_txtRich1->setZobrazZvuk(zobraz);
}
void Answer::setZobrazZvukBr(bool zobraz) {
    m_zobrazZvukBr = zobraz;
    m_txtRich1->setZobrazZvukBr(zobraz);
}
void Answer::setZobrazZvukAm(bool zobraz) {
    m_zobrazZvukAm = zobraz;
    m_txtRich1->setZobrazZvukAm(zobraz);
}

bool Answer::ZobrazVyslovnost() const {
    return m_txtRich1->ZobrazVyslovnost();
}
// Turning it on picks one place: the entry while it is shown without an answer, otherwise the
// answer area. Turning it off clears both.
void Answer::setZobrazVyslovnost(bool zobraz) {
    stopa(QStringLiteral("ZobrazVyslovnost Let"));
    if (!zobraz) {
        m_txtRich1->setZobrazVyslovnost(false);
        m_vyslovnostVOdpovedi = false;
    } else if (!m_zobrazOdpovedFlag && m_zobrazTextFlag) {
        m_txtRich1->setZobrazVyslovnost(true);
    } else {
        m_vyslovnostVOdpovedi = true;
    }
    rozvrzeni();
}

void Answer::setOdpoved(const QString& odpoved) {
    stopa(QStringLiteral("Odpoved Let"));
    m_odpoved = odpoved;
    m_lblOdpoved->hide();
    m_lblOdpoved2->hide();
    m_lblOdpoved->setText(odpoved);
    m_lblOdpoved->adjustSize();
    m_lblOdpoved2->clear();
    // Decided from the width at the time of this call; a later resize moves the lines but does not
    // split the text anew.
    if (tw(m_lblOdpoved->width()) + kRezerva > sirka()) {
        QString prvni = odpoved;
        QString druhy;
        // The first comma wins over a bracket and is dropped: "a, b (c)" becomes "a" and " b (c)".
        // A bracket is kept: "dog (animal)" becomes "dog " and "(animal)". With neither, the whole
        // text stays on the first line and the second is empty.
        if (const qsizetype carka = odpoved.indexOf(u','); carka >= 0) {
            prvni = odpoved.left(carka);
            druhy = odpoved.mid(carka + 1);
        } else if (const qsizetype zavorka = odpoved.indexOf(u'('); zavorka >= 0) {
            prvni = odpoved.left(zavorka);
            druhy = odpoved.mid(zavorka);
        }
        m_lblOdpoved->setText(prvni);
        m_lblOdpoved->adjustSize();
        m_lblOdpoved2->setText(druhy);
    }
    m_lblOdpoved2->adjustSize();
    m_lblOdpoved->show();
    m_lblOdpoved2->show();
    rozvrzeni();
}

// isHidden tells of the label's own state; isVisible would also be false while the window itself
// is not shown.
bool Answer::ZobrazOdpoved() const {
    return !m_lblOdpoved->isHidden();
}
void Answer::setZobrazOdpoved(bool zobraz) {
    stopa(QStringLiteral("ZobrazOdpoved Let"));
    // When the answer appears, a transcription shown in the entry moves over to the answer. Hiding
    // the answer does not move it back.
    if (m_txtRich1->ZobrazVyslovnost() && zobraz) {
        m_txtRich1->setZobrazVyslovnost(false);
        m_vyslovnostVOdpovedi = true;
    }
    m_zobrazOdpovedFlag = zobraz;
    m_lblOdpoved->setVisible(zobraz);
    rozvrzeni();
}

bool Answer::ZobrazText() const {
    return !m_txtRich1->isHidden();
}
void Answer::setZobrazText(bool zobraz) {
    m_txtRich1->setVisible(zobraz);
    // The focus goes on to the entry, so Tab and Shift+Tab pass through the box like through the entry
    // alone; a box that only shows its text takes no typing, and Tab passes it by. The proxy puts the box
    // in the focus chain before its first child: the entry is that child for the moment, so that Tab goes
    // from the box to the entry, its icons and the answer's icons and then out, and never from the icons
    // back into the entry. Drawn over the answer area, the entry goes back on top.
    if (zobraz) {
        m_txtRich1->lower();
        setFocusProxy(m_txtRich1);
        m_txtRich1->raise();
    } else {
        setFocusProxy(nullptr);
    }
    setFocusPolicy(zobraz ? Qt::StrongFocus : Qt::NoFocus);
    m_zobrazTextFlag = zobraz;
    rozvrzeni();
}

bool Answer::Enabled() const {
    return m_txtRich1->Enabled();
}
void Answer::setEnabledEntry(bool enabled) {
    m_txtRich1->setEnabledEntry(enabled);
}

int16_t Answer::FontSize() const {
    return m_txtRich1->FontSize();
}
void Answer::setFontSize(int16_t size) {
    m_txtRich1->setFontSize(size);
    QFont pismo = m_lblOdpoved->font();
    pismo.setPointSizeF(size);
    m_lblOdpoved->setFont(pismo);
    m_lblOdpoved->adjustSize();
}

// Only stores the picture and its area, since rozvrzeni clears the surface each time and has to
// draw the background again. The raster operation is ignored.
void Answer::PaintPicture(const QImage& picture, double X1, double Y1,
                          const platform::drawing::PictureArea& area, platform::drawing::RasterOp) {
    m_pozadi = {picture, X1, Y1, area};
    rozvrzeni();
}

double Answer::sirka() const {
    return tw(width());
}
double Answer::vyska() const {
    return tw(height());
}

// Order matters: the surface is sized and cleared, then gets the background, and the transcription
// is printed last, on top. The answer's labels must have their final size by now, as the icon and
// the transcription are placed from it.
void Answer::rozvrzeni() {
    stopa(QStringLiteral("resize"));
    platform::drawing::RasterSurface& s = m_picv->surface();
    const double w = sirka();
    const double h = vyska();
    m_picv->setGeometry(0, 0, width(), height());
    s.cls();
    m_pozadi.nakresli(s);

    if (m_zobrazTextFlag) {
        // The entry takes the upper half: in a box 1200 twips high it is 600 high and the answer
        // starts at about 750. Without the entry the answer starts at the top.
        m_txtRich1->setGeometry(0, 0, px(w), px(h / 2));
        m_lblOdpoved->move(px(kOdsazeni1), px(tw(m_txtRich1->height()) + kPodVstupem));
    } else {
        m_lblOdpoved->move(px(kOdsazeni1), 0);
    }
    m_lblOdpoved2->move(px(kOdsazeni2), m_lblOdpoved->y() + m_lblOdpoved->height());

    // The speaker belongs to the transcription beside the answer, so it goes too, even with
    // m_zobrazZvuk set.
    if (!m_vyslovnostVOdpovedi) {
        m_soundPlay->hide();
        m_picv->update();
        return;
    }
    // Read back from the label's real pixels. An answer 1500 twips wide, starting at 100, puts the
    // speaker at about 1800 and, 615 for the icon and 200 for the gap later, the transcription at
    // about 2615. Without the speaker the transcription takes its place at 1800.
    const double zaTextem = tw(m_lblOdpoved->x() + m_lblOdpoved->width()) + kMezera;
    const double nahore = tw(m_lblOdpoved->y());
    double xVyslovnosti = zaTextem;
    if (m_zobrazZvuk) {
        m_soundPlay->move(px(zaTextem), px(nahore));
        if (m_pozadi.platne()) {
            // The piece of the same background under the speaker, at its place on the window.
            const double sz = tw(m_soundPlay->width());
            const double vz = tw(m_soundPlay->height());
            m_soundPlay->PaintPicture(m_pozadi.obrazek, 0, 0,
                                      {sz, vz, tw(m_soundPlay->x()) + m_pozadi.oblast.x2.value_or(0),
                                       tw(m_soundPlay->y()) + m_pozadi.oblast.y2.value_or(0), sz, vz});
        } else {
            m_soundPlay->setBarvaPozadi(1);
        }
        m_soundPlay->show();
        m_soundPlay->setAm(m_zobrazZvukAm);
        m_soundPlay->setBr(m_zobrazZvukBr);
        m_soundPlay->Nakresli(0);
        xVyslovnosti = tw(m_soundPlay->x() + m_soundPlay->width()) + kMezera;
    } else {
        m_soundPlay->hide();
    }
    Main_hlavni::writepronunciationPublic(m_vyslovnost, &s, xVyslovnosti, nahore, true);
    m_picv->update();
}

void Answer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rozvrzeni();
}

// A click on the answer area puts the cursor in the entry if that is shown. The event is not
// swallowed, so the surface still handles it.
bool Answer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picv && event->type() == QEvent::MouseButtonPress && !m_txtRich1->isHidden())
        m_txtRich1->setFocus();
    return QWidget::eventFilter(watched, event);
}

} // namespace windows
