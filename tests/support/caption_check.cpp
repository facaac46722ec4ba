/*
 * Measures the texts of a window and its visible descendants against the room their controls give
 * them. nevejdouSe picks one checker for each widget by its class, and the checkers append their
 * lines to the list it passes along. zkontrolujTitulky adds that list to one kept for the whole
 * process, which nalezeneChyby hands out. Qt's own widgets are measured in pixels, while the
 * ribbon and the drawn buttons are compared in twips.
 */
#include "support/caption_check.h"

#include "platform/numerics.h"
#include "support/visible_control.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

namespace testsupport {
namespace {

// The frame of a plain push button on each side (px); its text has the rest.
constexpr int kRamecekTlacitka = 2;
// A text box this close to the next item of its ribbon (twips) reads as touching it.
constexpr double kMezeraZaPolem = 45;

QString popis(const QWidget& w) {
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

QString chyba(const QString& okno, const QWidget& w, const QString& text, const QString& proc) {
    return QStringLiteral("%1: %2 \"%3\" %4").arg(okno, popis(w), text, proc);
}

QString rozmery(int potreba, int misto) {
    return QStringLiteral("needs %1 px, has %2").arg(potreba).arg(misto);
}

void stitek(const QLabel& l, const QString& okno, QStringList& chyby) {
    const QString text = l.text();
    // Rich text is left out because the font metrics would measure its tags as if they were
    // printed characters.
    const bool bohaty =
        l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (text.isEmpty() || bohaty || !l.pixmap().isNull())
        return;
    const QRect misto = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QFontMetrics fm = l.fontMetrics();
    if (l.wordWrap()) {
        // The text is broken at the width of misto, so too many lines show up in the height, and a
        // single word too long to break shows up in the width.
        const QRect potreba = fm.boundingRect(misto, Qt::TextWordWrap | l.alignment(), text);
        if (potreba.height() > misto.height() || potreba.width() > misto.width())
            chyby << chyba(okno, l, text,
                           QStringLiteral("wrapped ") + rozmery(potreba.height(), misto.height()) +
                               QStringLiteral(" in height"));
        return;
    }
    int sirka = 0;
    const QStringList radky = text.split(u'\n');
    for (const QString& radek : radky)
        sirka = std::max(sirka, fm.horizontalAdvance(radek));
    // Two lines in a font 15 px high need 30 px. Width is tested first, so a label that fails both
    // ways gives one line.
    const int vyska = static_cast<int>(radky.size()) * fm.height();
    if (sirka > misto.width())
        chyby << chyba(okno, l, text, rozmery(sirka, misto.width()));
    else if (vyska > misto.height())
        chyby << chyba(okno, l, text, rozmery(vyska, misto.height()) + QStringLiteral(" in height"));
}

void tlacitkoQt(const QAbstractButton& b, const QString& okno, QStringList& chyby) {
    if (b.text().isEmpty())
        return;
    int potreba = 0;
    // A check box or radio button needs room for its mark too, which its size hint includes. A
    // push button counts the bare text and its frame: a 60 px text needs 64 px. For other kinds
    // potreba stays 0, so they are never reported.
    if (qobject_cast<const QCheckBox*>(&b) || qobject_cast<const QRadioButton*>(&b))
        potreba = b.sizeHint().width();
    else if (qobject_cast<const QPushButton*>(&b))
        potreba = b.fontMetrics().horizontalAdvance(b.text()) + 2 * kRamecekTlacitka;
    if (potreba > b.width())
        chyby << chyba(okno, b, b.text(), rozmery(potreba, b.width()));
}

// One line, whole and clear of the focus frame, as the button prints a caption that fits.
void tlacitkoW(controls::ButtonW& b, const QString& okno, QStringList& chyby) {
    if (b.caption().isEmpty())
        return;
    const QStringList radky = controls::ButtonW::radkyTitulku(b.surface(), b.caption(), b.sirka());
    // The caption passes only if it comes back as a single line equal to itself; a wrapped or
    // altered one differs.
    if (radky != QStringList{b.caption()})
        chyby << chyba(okno, b, b.caption(),
                       QStringLiteral("is printed as \"%1\" (needs more than %2 twips, has %3)")
                           .arg(radky.join(u'|'))
                           .arg(controls::ButtonW::sirkaNaRadek(b.surface(), b.caption()))
                           .arg(b.sirka()));
}

// Compares each button's title with its width, and the gap after the text box with the first
// button, in index order, that starts at or right of the box's left edge. With the box ending at
// 3000 twips, a button at 3040 is reported and one at 3045 passes. Without a visible box the gap
// is not tested.
void pas(controls::MyRibbon& r, const QString& okno, QStringList& chyby) {
    const QLineEdit* pole = r.textovePole();
    const bool sPolem = pole && pole->isVisibleTo(&r);
    const double konecPole = sPolem ? platform::pixelsToTwips(pole->x() + pole->width()) : 0;
    bool zaPolem = sPolem;
    for (int i = 0; i < r.pocet(); ++i) {
        if (r.typ(i) != controls::MyRibbon::Tlacitko)
            continue;
        const double sirka = r.surface().textWidth(r.titulek(i));
        if (sirka > r.sirka(i))
            chyby << chyba(okno, r, r.titulek(i),
                           rozmery(platform::twipsToPixels(sirka), platform::twipsToPixels(r.sirka(i))));
        if (zaPolem && r.levy(i) >= platform::pixelsToTwips(pole->x())) {
            zaPolem = false;
            if (r.levy(i) < konecPole + kMezeraZaPolem)
                chyby << chyba(okno, r, r.text(i), QStringLiteral("touches the text box before it"));
        }
    }
}

void seznam(const Prehled& p, const QString& okno, QStringList& chyby) {
    const std::vector<Prehled::TextPolozky> texty = p.TextyViditelnych();
    for (size_t a = 0; a < texty.size(); ++a) {
        const Prehled::TextPolozky& t = texty[a];
        if (t.misto.left() < 0 || t.misto.right() > t.pravyOkraj)
            chyby << chyba(okno, p, t.text, QStringLiteral("runs past its row"));
        // Starting at a + 1 meets each pair once. Rows are told apart by polozka, and a shared
        // area counts only if it is over 15 both ways: spans 0 to 100 and 90 to 200 share 10 and
        // pass.
        for (size_t b = a + 1; b < texty.size(); ++b) {
            const Prehled::TextPolozky& u = texty[b];
            const QRectF spolecne = t.misto.intersected(u.misto);
            if (u.polozka == t.polozka && spolecne.width() > 15 && spolecne.height() > 15)
                chyby << chyba(okno, p, t.text, QStringLiteral("overlaps \"%1\"").arg(u.text));
        }
    }
}

// The list is made on the first call, so it is ready however early a check runs.
QStringList& chybyBehu() {
    static QStringList chyby;
    return chyby;
}

} // namespace

QStringList nevejdouSe(QWidget& okno, const QString& nazev) {
    QStringList chyby;
    QList<QWidget*> ovladace = okno.findChildren<QWidget*>();
    // findChildren returns descendants of every depth but not the window itself, which may be one
    // of the checked controls.
    ovladace.prepend(&okno);
    for (QWidget* w : ovladace) {
        if (!viditelnyVOkne(okno, *w))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            stitek(*l, nazev, chyby);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            tlacitkoQt(*b, nazev, chyby);
        else if (auto* bw = qobject_cast<controls::ButtonW*>(w))
            tlacitkoW(*bw, nazev, chyby);
        else if (auto* r = qobject_cast<controls::MyRibbon*>(w))
            pas(*r, nazev, chyby);
        else if (const auto* p = qobject_cast<const Prehled*>(w))
            seznam(*p, nazev, chyby);
    }
    return chyby;
}

void zkontrolujTitulky(QWidget& okno, const QString& nazev) {
    chybyBehu() << nevejdouSe(okno, nazev);
}

const QStringList& nalezeneChyby() {
    return chybyBehu();
}

} // namespace testsupport
