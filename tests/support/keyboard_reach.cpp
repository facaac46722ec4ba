#include "support/keyboard_reach.h"

#include "games/windows/pismenka_promeny.h"
#include "platform/numerics.h"
#include "support/visible_control.h"
#include "ui/controls/button_w.h"
#include "ui/controls/icon_area.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/option_setting.h"
#include "ui/controls/pismenka.h"
#include "ui/controls/q_menu.h"
#include "ui/controls/slider.h"
#include "ui/controls/srol.h"
#include "ui/controls/txt_rich.h"
#include "ui/list/prehled.h"
#include "windows/testing/vyber_obrazku.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <vector>
#include <map>
#include <set>

namespace testsupport {
namespace {

// The program's drawn controls that act on a click whether or not a click gives them the focus; any other
// control counts by its Qt class or by taking the focus at a click.
bool kreslenyOvladac(const QWidget& w) {
    return qobject_cast<const controls::ButtonW*>(&w) || qobject_cast<const controls::OdkazNaPozadi*>(&w) ||
           qobject_cast<const controls::OptionSetting*>(&w) || qobject_cast<const controls::Pismenka*>(&w) ||
           qobject_cast<const OblastIkony*>(&w) || qobject_cast<const Prehled*>(&w) ||
           qobject_cast<const srol*>(&w) || qobject_cast<const slider*>(&w) ||
           qobject_cast<const TxtRich*>(&w) || qobject_cast<const windows::VyberObrazku*>(&w) ||
           qobject_cast<const games::PismenkaPromeny*>(&w);
}

// Controls the program keeps from the keyboard on purpose, each with the window or page that holds it and
// why.
struct Vyjimka {
    const char* okno;
    const char* ovladac;
    const char* proc;
};
constexpr Vyjimka kVyjimky[] = {
    {"games::frmHryKrabice", "controls::Pismenka",
     "a tile's click types its letter into the word box, where the keys type it directly"},
    {"games::frmHryObesenec", "controls::Pismenka",
     "a tile's click tries its letter, which a key tries by being typed anywhere in the window"},
    {"games::frmHryScrable", "controls::Pismenka",
     "letters are laid by dragging them from the rack onto the board; the game has no keyboard play"},
    {"games::frmHryScrableVymena", "controls::Pismenka",
     "a tile's click sends its letter back into the bag, which a key does by being typed anywhere in the "
     "dialog"},
    {"windows::frmZkouseniPrehled", "slider",
     "the developers' bench shows the slider to be tried with the mouse; the keys set it through the bars"},
};

// The holder is the dialog or the page of the frame that holds the control.
bool vyjimka(const QWidget& okno, const QWidget& w) {
    return std::any_of(std::begin(kVyjimky), std::end(kVyjimky), [&](const Vyjimka& v) {
        if (qstrcmp(w.metaObject()->className(), v.ovladac) != 0)
            return false;
        for (const QWidget* p = w.parentWidget(); p; p = p == &okno ? nullptr : p->parentWidget())
            if (qstrcmp(p->metaObject()->className(), v.okno) == 0)
                return true;
        return false;
    });
}

// A text box the user cannot change only shows its text.
bool jenUkazuje(const QWidget& w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(&w))
        return e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(&w))
        return e->isReadOnly();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(&w))
        return e->isReadOnly();
    return false;
}

// A box the user types into, or a list or a choice the user picks from: what a window that has one is
// for. An answer box already judged, a word of the ladder already judged and a list with nothing in it
// offer nothing more.
bool vstup(const QWidget& w) {
    if (jenUkazuje(w))
        return false;
    if (const auto* t = qobject_cast<const TxtRich*>(&w))
        return t->Enabled();
    if (const auto* p = qobject_cast<const games::PismenkaPromeny*>(&w))
        return !p->Vyhodnoceno();
    if (const auto* p = qobject_cast<const Prehled*>(&w))
        return p->Seznam() && p->Seznam()->Count() > 0;
    return qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
           qobject_cast<const QPlainTextEdit*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QRadioButton*>(&w) ||
           qobject_cast<const controls::OptionSetting*>(&w) || qobject_cast<const windows::VyberObrazku*>(&w);
}

// Windows and the frame's pages whose first focus is rightly on something else than their boxes and lists,
// with why.
struct PrvniFokus {
    const char* okno;
    const char* proc;
};
constexpr PrvniFokus kJinyPrvniFokus[] = {
    {"frmNastaveni", "it opens on \"Ok\", so Enter closes it at once; its page list comes last in the Tab order"},
    {"windows::frmNastaveniZkouseni",
     "it opens on its first button, as the program's settings open on \"Ok\"; the page list comes last"},
    {"windows::frmNahledZkouseni",
     "a page for starting the test: it opens on \"Spustit\", so Enter starts it; Tab goes on to the tool bar "
     "and the word list"},
    {"windows::frmSlovickoKarta",
     "a card to read: it opens on \"Editovat slovíčko\"; the page list comes last in the Tab order"},
    {"games::frmHryScrable",
     "the letters are laid with the mouse; the tool bar that opens with the focus holds the game's commands, "
     "and the list beside the board only shows the last turn's words"},
};

// The window, or the page of the frame that holds the focus, is one of them.
bool jinyPrvniFokus(const QWidget& okno, const QWidget* fokus) {
    const auto jeMezi = [](const QWidget& w) {
        return std::any_of(std::begin(kJinyPrvniFokus), std::end(kJinyPrvniFokus), [&](const PrvniFokus& v) {
            return qstrcmp(w.metaObject()->className(), v.okno) == 0;
        });
    };
    for (const QWidget* w = fokus; w && w != &okno; w = w->parentWidget())
        if (jeMezi(*w))
            return true;
    return jeMezi(okno);
}

// The windows whose opening was checked: a window the gallery shows again, after a user's steps, has its
// focus where those steps left it.
bool uzOtevrene(QWidget& okno) {
    static std::vector<QPointer<QWidget>> otevrena;
    std::erase_if(otevrena, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (std::find(otevrena.begin(), otevrena.end(), &okno) != otevrena.end())
        return true;
    otevrena.emplace_back(&okno);
    return false;
}

// Bars whose items the arrows walk: the items are the targets, not the bar.
bool pasSPolozkami(const QWidget& w) {
    return qobject_cast<const controls::MyRibbon*>(&w) || qobject_cast<const controls::qMenu*>(&w);
}

bool klikatelny(const QWidget& w) {
    if (pasSPolozkami(w) || jenUkazuje(w))
        return false;
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QTextEdit*>(&w) || qobject_cast<const QPlainTextEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
           kreslenyOvladac(w) || (w.focusPolicy() & Qt::ClickFocus) != 0;
}

// A piece of a control that Tab does not stop at (a list's scroll bar, a scroll bar's arrow) is worked by
// the keys of the control it belongs to, a control a click presses or one Tab stops at; a scroll area's
// bars follow the focus through what it holds.
bool castOvladace(const QWidget& okno, const QWidget& w) {
    if ((w.focusPolicy() & Qt::TabFocus) != 0)
        return false;
    for (const QWidget* p = w.parentWidget(); p && p != &okno; p = p->parentWidget())
        if (klikatelny(*p) || (p->focusPolicy() & Qt::TabFocus) != 0 ||
            qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

QWidget* konecnyFokus(QWidget* w) {
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

QString popis(const QWidget& w) {
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        text = b->text();
    else if (const auto* bw = qobject_cast<const controls::ButtonW*>(&w))
        text = bw->caption();
    QString kdo = QString::fromLatin1(w.metaObject()->className());
    if (!w.objectName().isEmpty())
        kdo += QStringLiteral(" %1").arg(w.objectName());
    if (!text.isEmpty())
        return QStringLiteral("%1 \"%2\"").arg(kdo, text);
    // A nameless control is told by where it sits.
    if (w.objectName().isEmpty() && w.parentWidget() && !w.parentWidget()->isWindow())
        return QStringLiteral("%1 in %2").arg(kdo, popis(*w.parentWidget()));
    return kdo;
}

// The items of a bar a click presses, with their captions: a tool bar's buttons drawn within its width,
// every entry of the page menu.
std::map<int, QString> polozkyPasu(const QWidget& w) {
    std::map<int, QString> polozky;
    if (const auto* r = qobject_cast<const controls::MyRibbon*>(&w)) {
        for (int i = 1; i < r->pocet(); ++i)
            if (r->typ(i) == controls::MyRibbon::Tlacitko && r->levy(i) < platform::pixelsToTwips(r->width()))
                polozky[i] = r->text(i);
    } else if (const auto* m = qobject_cast<const controls::qMenu*>(&w)) {
        for (int i = 0; i < m->pocet(); ++i)
            polozky[i] = m->text(i);
    }
    return polozky;
}

int kurzorPasu(const QWidget& w) {
    if (const auto* r = qobject_cast<const controls::MyRibbon*>(&w))
        return r->kurzor();
    return qobject_cast<const controls::qMenu*>(&w)->kurzor();
}

// A key pressed on the control as a user presses it; its release, which most controls leave alone, is
// delivered the same way without asking to be taken.
void klavesa(QWidget& w, Qt::Key key) {
    QTest::keyPress(&w, key);
    QKeyEvent uvolneni(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &uvolneni);
}

struct Pruchod {
    QSet<const QWidget*> zastaveni;
    std::map<const QWidget*, std::set<int>> polozky;
    QString zaseknuti;
};

// Home, then Right until the frame comes round, as a user looks along a bar.
std::set<int> projdiPas(QWidget& pas) {
    std::set<int> navstivene;
    klavesa(pas, Qt::Key_Home);
    for (int krok = 0; krok <= controls::MyRibbon::kMaxPolozek; ++krok) {
        if (!navstivene.insert(kurzorPasu(pas)).second)
            break;
        klavesa(pas, Qt::Key_Right);
    }
    klavesa(pas, Qt::Key_Home);
    return navstivene;
}

bool patriKOknu(const QWidget& okno, const QWidget* w) {
    return w == &okno || (w && okno.isAncestorOf(w));
}

bool jinaZastavka(const QWidget& okno, const QWidget& fokus) {
    const QList<QWidget*> ovladace = okno.findChildren<QWidget*>();
    return std::any_of(ovladace.begin(), ovladace.end(), [&](const QWidget* w) {
        return w != &fokus && !fokus.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) != 0 &&
               w->isEnabled() && viditelnyVOkne(okno, *w);
    });
}

// Makes the window the active one, as a user's click does; false when it cannot be.
bool aktivuj(QWidget& okno) {
    okno.activateWindow();
    if (!QTest::qWaitForWindowActive(&okno))
        return false;
    // A window shown again keeps its platform window's activation, which its widgets lost when it was
    // hidden; they are given it as the first activation gives it, with the first focus.
    if (!okno.isActiveWindow())
        QApplication::setActiveWindow(&okno);
    return true;
}

const QString kNeaktivni = QStringLiteral("the window could not be made active");

Pruchod projdi(QWidget& okno) {
    Pruchod pruchod;
    if (!aktivuj(okno)) {
        pruchod.zaseknuti = kNeaktivni;
        return pruchod;
    }
    const QPointer<QWidget> puvodni = QApplication::focusWidget();
    const QPointer<QWidget> hlidane(&okno);
    // Each Tab moves on by one stop, so a whole round takes fewer presses than the window has widgets.
    const qsizetype limit = okno.findChildren<QWidget*>().size() + 2;
    QWidget* prvni = nullptr;
    for (qsizetype krok = 0; krok < limit && hlidane; ++krok) {
        QWidget* fokus = QApplication::focusWidget();
        if (fokus && !patriKOknu(okno, fokus)) {
            pruchod.zaseknuti = QStringLiteral("Tab leaves the window for %1").arg(popis(*fokus));
            break;
        }
        if (fokus) {
            if (pruchod.zastaveni.contains(fokus)) {
                // A first focus the window gave a control Tab never comes back to is lost at the first Tab.
                if (fokus != prvni) {
                    pruchod.zastaveni.remove(prvni);
                    pruchod.polozky.erase(prvni);
                }
                break;
            }
            if (!prvni)
                prvni = fokus;
            pruchod.zastaveni.insert(fokus);
            if (pasSPolozkami(*fokus))
                pruchod.polozky[fokus] = projdiPas(*fokus);
        }
        QWidget* cil = fokus ? fokus : &okno;
        klavesa(*cil, Qt::Key_Tab);
        // A window with nothing that takes the focus (all of it disabled during a run) has no round.
        if (!fokus && !QApplication::focusWidget())
            break;
        // The only stop keeps the focus; any other that keeps it while the window has more holds Tab.
        if (fokus && QApplication::focusWidget() == fokus) {
            if (jinaZastavka(okno, *fokus))
                pruchod.zaseknuti = QStringLiteral("Tab stays in %1").arg(popis(*fokus));
            // A first focus (a click's, before the walk) that Tab left for the only stop is lost as well.
            if (fokus != prvni) {
                pruchod.zastaveni.remove(prvni);
                pruchod.polozky.erase(prvni);
            }
            break;
        }
    }
    if (puvodni && hlidane)
        puvodni->setFocus(Qt::OtherFocusReason);
    return pruchod;
}

// A control is reached when the focus came to it or into it (a box that hands its focus to the line it
// holds); an option button of a group, when Tab came to the group, whose arrows go through its buttons.
bool dosazeny(const Pruchod& pruchod, QWidget& w) {
    const auto dosel = [&](QWidget* c) {
        return pruchod.zastaveni.contains(konecnyFokus(c)) ||
               std::any_of(pruchod.zastaveni.begin(), pruchod.zastaveni.end(),
                           [&](const QWidget* f) { return c->isAncestorOf(f); });
    };
    if (dosel(&w))
        return true;
    const auto* b = qobject_cast<QAbstractButton*>(&w);
    if (!b || !b->autoExclusive())
        return false;
    QList<QAbstractButton*> skupina =
        b->group() ? b->group()->buttons()
                   : w.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(skupina.begin(), skupina.end(), [&](QAbstractButton* s) {
        return s->autoExclusive() && s->group() == b->group() && dosel(s);
    });
}

QString nalez(const QString& okno, const QString& co) {
    return QStringLiteral("%1: %2 is never reached by the keyboard").arg(okno, co);
}

QStringList& nalezyBehu() {
    static QStringList nalezy;
    return nalezy;
}

} // namespace

QSet<const QWidget*> vychoziTlacitka(const QWidget& okno) {
    QSet<const QWidget*> vychozi;
    for (const QPushButton* b : okno.findChildren<QPushButton*>())
        if (b->isDefault())
            vychozi.insert(b);
    return vychozi;
}

QStringList chybyOtevreni(QWidget& okno, const QString& nazev, const QSet<const QWidget*>& vychoziPredtim) {
    QStringList nalezy;
    if (!aktivuj(okno))
        return {QStringLiteral("%1: %2").arg(nazev, kNeaktivni)};
    QWidget* fokus = QApplication::focusWidget();
    const auto jeVstupem = [&](const QWidget* w) {
        for (; w && w != &okno; w = w->parentWidget())
            if (vstup(*w))
                return true;
        return false;
    };
    if (!jeVstupem(fokus) && !jinyPrvniFokus(okno, fokus)) {
        const QList<QWidget*> ovladace = okno.findChildren<QWidget*>();
        const auto prvniVstup = std::find_if(ovladace.begin(), ovladace.end(), [&](const QWidget* w) {
            return vstup(*w) && (w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() &&
                   viditelnyVOkne(okno, *w);
        });
        if (prvniVstup != ovladace.end())
            nalezy << QStringLiteral("%1: the first focus is on %2, not in %3")
                          .arg(nazev, fokus ? popis(*fokus) : QStringLiteral("nothing"), popis(**prvniVstup));
    }
    for (const QPushButton* b : okno.findChildren<QPushButton*>())
        if (b->isDefault() && b != fokus && !vychoziPredtim.contains(b))
            nalezy << QStringLiteral("%1: %2 became the default button by itself").arg(nazev, popis(*b));
    return nalezy;
}

QStringList nedosazitelne(QWidget& okno, const QString& nazev) {
    const Pruchod pruchod = projdi(okno);
    QStringList nalezy;
    if (!pruchod.zaseknuti.isEmpty())
        nalezy << QStringLiteral("%1: %2").arg(nazev, pruchod.zaseknuti);
    QList<QWidget*> ovladace = okno.findChildren<QWidget*>();
    ovladace.prepend(&okno);
    for (QWidget* w : std::as_const(ovladace)) {
        if (!viditelnyVOkne(okno, *w) || !w->isEnabled())
            continue;
        const bool dosazen = dosazeny(pruchod, *w);
        if (pasSPolozkami(*w)) {
            const auto prosle = pruchod.polozky.find(w);
            for (const auto& [index, text] : polozkyPasu(*w))
                if (prosle == pruchod.polozky.end() || !prosle->second.contains(index))
                    nalezy << nalez(nazev, QStringLiteral("%1 item \"%2\"").arg(popis(*w), text));
        } else if (klikatelny(*w) && !castOvladace(okno, *w) && !dosazen && !vyjimka(okno, *w)) {
            nalezy << nalez(nazev, popis(*w));
        }
    }
    return nalezy;
}

void zkontrolujKlavesnici(QWidget& okno, const QString& nazev,
                          const std::optional<QSet<const QWidget*>>& vychoziPredtim) {
    const QStringList otevreni = !vychoziPredtim || uzOtevrene(okno)
                                     ? QStringList()
                                     : chybyOtevreni(okno, nazev, *vychoziPredtim);
    for (const QString& n : otevreni + nedosazitelne(okno, nazev))
        if (!nalezyBehu().contains(n))
            nalezyBehu() << n;
}

const QStringList& nedosazeneOvladace() {
    return nalezyBehu();
}

} // namespace testsupport
