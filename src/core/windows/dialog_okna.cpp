#include "core/windows/dialog_okna.h"

#include "platform/drawing/vb_font.h"
#include "platform/held_keys.h"
#include "platform/numerics.h"
#include "platform/owner_window.h"
#include "ui/controls/button_w.h"
#include "ui/skin/c_skiny.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <iterator>

namespace okna {

namespace {

// The size that covers every screen, in pixels.
QSize velikostObrazovek() {
    QRect obrazovky;
    for (const QScreen* obrazovka : QGuiApplication::screens())
        obrazovky |= obrazovka->geometry();
    return obrazovky.size();
}

const QString kOk = QStringLiteral("Ok");
const char* const kPotvrzujeEnter = "potvrzujeEnter";

// Enter in a dialog. A focused push button takes it as a click, as it takes Space. Any other Enter that no
// control of the dialog took for itself (a single-line box, a closed list, a scroll bar pass it on) presses
// the dialog's "Ok" (or the button named to confirm it), as a default push button would be; a multi-line
// box and a focused drawn button keep their Enter. A push button is the dialog's default only where the
// dialog makes it so: as a dialog shows, Qt would make the first push button of the Tab chain the default,
// and an Enter in a box or on a check box would then press a button the user never chose (the "..." of a
// picture name).
class EnterDialogu final : public QObject {
public:
    explicit EnterDialogu(QDialog& dialog) : QObject(&dialog), m_dialog(dialog) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (objekt != &m_dialog)
            return QObject::eventFilter(objekt, udalost);
        // The show event comes before the dialog looks for a default among the buttons that take it.
        if (udalost->type() == QEvent::Show) {
            for (QPushButton* tlacitko : m_dialog.findChildren<QPushButton*>())
                tlacitko->setAutoDefault(false);
            return QObject::eventFilter(objekt, udalost);
        }
        if (udalost->type() != QEvent::KeyPress)
            return QObject::eventFilter(objekt, udalost);
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa != Qt::Key_Return && klavesa != Qt::Key_Enter)
            return QObject::eventFilter(objekt, udalost);
        auto* zamereny = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (zamereny && m_dialog.isAncestorOf(zamereny) && zamereny->isEnabled()) {
            zamereny->click();
            return true;
        }
        for (controls::ButtonW* tlacitko : m_dialog.findChildren<controls::ButtonW*>()) {
            const bool potvrzuje = tlacitko->caption() == kOk || tlacitko->property(kPotvrzujeEnter).toBool();
            if (potvrzuje && tlacitko->isVisible() && tlacitko->isEnabled()) {
                Q_EMIT tlacitko->Click();
                return true;
            }
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    QDialog& m_dialog;
};

// Puts the caret after the box's text once the box has taken the focus the dialog opens with, however that
// focus came (announced as a Tab, which selects the text); a later Tab into the box selects it as usual.
class CaretZaTextem final : public QObject {
public:
    explicit CaretZaTextem(QLineEdit& box) : QObject(&box), m_box(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (m_prvni && objekt == &m_box && udalost->type() == QEvent::FocusIn) {
            // The box selects its text as it handles the event, after this filter.
            QMetaObject::invokeMethod(
                &m_box, [this] { m_box.end(false); }, Qt::QueuedConnection);
            m_prvni = !m_box.hasFocus();
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    QLineEdit& m_box;
    bool m_prvni = true;
};

// One step of a walk: Enter in the control moves the focus to the next one and is swallowed there.
class EnterNaDalsi final : public QObject {
public:
    EnterNaDalsi(QWidget& odkud, QWidget& kam) : QObject(&odkud), m_kam(kam) {
        odkud.installEventFilter(this);
        platform::enterActs(odkud);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
            if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
                m_kam.setFocus();
                return true;
            }
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    QWidget& m_kam;
};

} // namespace

QWidget* vlastnik() {
    return platform::ownerWindow();
}

void pripravDialog(QDialog& dialog, const QString& titulek, int sirka, int vyska, Pozadi pozadi,
                   bool nastroj) {
    dialog.setWindowTitle(titulek);
    Qt::WindowFlags priznaky = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (nastroj)
        priznaky |= Qt::Tool;
    dialog.setWindowFlags(priznaky);
    dialog.setModal(true);
    enterDialogu(dialog);
    dialog.setFixedSize(platform::twipsToPixels(sirka), platform::twipsToPixels(vyska));
    dialog.setWindowIcon(QApplication::windowIcon());
    QPalette paleta = dialog.palette();
    paleta.setColor(QPalette::Window, pozadi == Pozadi::Tlacitko
                                          ? QApplication::palette().color(QPalette::Button)
                                          : QColor(Qt::white));
    const C_Skiny* skin = Skiny();
    if ((pozadi == Pozadi::Skin || pozadi == Pozadi::SkinMale) && skin) {
        // The brush stays while a resizable dialog grows, up to the screens.
        const QImage obrazek =
            pozadi == Pozadi::SkinMale ? skin->PozadiSmall() : skin->PozadiAlespon(velikostObrazovek());
        if (!obrazek.isNull())
            paleta.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(obrazek)));
    }
    dialog.setPalette(paleta);
    dialog.setAutoFillBackground(true);
}

void enterDialogu(QDialog& dialog) {
    new EnterDialogu(dialog);
}

void prvniFokusZaTextem(QLineEdit& box) {
    new CaretZaTextem(box);
    box.setFocus();
}

void menitelnaVelikost(QDialog& dialog) {
    const QSize navrh = dialog.size();
    dialog.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog.resize(navrh);
}

void potvrzujeEnter(controls::ButtonW& tlacitko) {
    tlacitko.setProperty(kPotvrzujeEnter, true);
}

void enterProchazi(std::initializer_list<QWidget*> poradi) {
    for (auto odkud = poradi.begin(); odkud != poradi.end() && std::next(odkud) != poradi.end(); ++odkud)
        new EnterNaDalsi(**odkud, **std::next(odkud));
}

void umisti(QWidget& w, int vlevo, int nahore, int sirka, int vyska) {
    w.setGeometry(platform::twipsToPixels(vlevo), platform::twipsToPixels(nahore),
                  platform::twipsToPixels(sirka), platform::twipsToPixels(vyska));
}

QFont pismo(double body, bool tucne, bool kurziva) {
    platform::drawing::VbFont vb;
    vb.size = body;
    vb.bold = tucne;
    vb.italic = kurziva;
    return platform::drawing::toQFont(vb);
}

QLabel* popisek(QWidget* rodic, const QString& text, int vlevo, int nahore, int sirka, int vyska,
                double body) {
    auto* l = new QLabel(text, rodic);
    // A user's name or any other stored text in a label may hold "<" or "&": shown as it is.
    l->setTextFormat(Qt::PlainText);
    l->setFont(pismo(body));
    l->setAttribute(Qt::WA_TranslucentBackground);
    umisti(*l, vlevo, nahore, sirka, vyska);
    return l;
}

QLineEdit* policko(QWidget* rodic, int vlevo, int nahore, int sirka, int vyska, bool heslo, double body) {
    auto* e = new QLineEdit(rodic);
    e->setFont(pismo(body));
    if (heslo) {
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    umisti(*e, vlevo, nahore, sirka, vyska);
    return e;
}

controls::ButtonW* tlacitko(QWidget* rodic, const QString& titulek, int vlevo, int nahore, int sirka,
                            int vyska) {
    auto* b = new controls::ButtonW(rodic);
    umisti(*b, vlevo, nahore, sirka, vyska);
    b->setCaption(titulek);
    return b;
}

namespace {

// The dotted frame over a bar while it has the focus: the platform's style draws none on a scroll bar.
class RamecekPosuvniku : public QWidget {
public:
    explicit RamecekPosuvniku(QScrollBar& posuvnik) : QWidget(&posuvnik) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(posuvnik.rect());
        hide();
        posuvnik.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            setVisible(event->type() == QEvent::FocusIn);
        else if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

void klavesyPosuvniku(QScrollBar& posuvnik) {
    posuvnik.setFocusPolicy(Qt::StrongFocus);
    posuvnik.setInvertedControls(false);
    new RamecekPosuvniku(posuvnik);
}

namespace {

// The style draws a list's selection alike whether the list has the focus or not, so in an active window
// nothing told where the keys go. With the focus the selection keeps the style's strong highlight; without
// it, a light tint of the same colour under the ordinary text.
class VyberPodleFokusu : public QObject {
public:
    explicit VyberPodleFokusu(QAbstractItemView& seznam) : QObject(&seznam) {
        obarvi(seznam, seznam.hasFocus());
        seznam.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            obarvi(*static_cast<QWidget*>(watched), event->type() == QEvent::FocusIn);
        return false;
    }

private:
    static void obarvi(QWidget& seznam, bool fokus) {
        constexpr double kPodilTonu = 0.25; // of the highlight in the tint, the rest is the list's ground
        const QPalette styl = QApplication::palette(&seznam);
        QPalette paleta = seznam.palette();
        for (const QPalette::ColorGroup skupina : {QPalette::Active, QPalette::Inactive}) {
            const QColor zvyrazneni = styl.color(skupina, QPalette::Highlight);
            const QColor podklad = styl.color(skupina, QPalette::Base);
            const auto smes = [&](int a, int b) {
                return static_cast<int>(a * kPodilTonu + b * (1 - kPodilTonu));
            };
            const QColor ton(smes(zvyrazneni.red(), podklad.red()), smes(zvyrazneni.green(), podklad.green()),
                             smes(zvyrazneni.blue(), podklad.blue()));
            paleta.setColor(skupina, QPalette::Highlight, fokus ? zvyrazneni : ton);
            paleta.setColor(skupina, QPalette::HighlightedText,
                            styl.color(skupina, fokus ? QPalette::HighlightedText : QPalette::Text));
        }
        seznam.setPalette(paleta);
    }
};

} // namespace

void vyberUkazujeFokus(QAbstractItemView& seznam) {
    new VyberPodleFokusu(seznam);
}

int vybranyRadek(const QListWidget& seznam) {
    const QList<QListWidgetItem*> vybrane = seznam.selectedItems();
    return vybrane.isEmpty() ? -1 : seznam.row(vybrane.first());
}

void ukazObrazek(QLabel& misto, const QImage& obrazek) {
    if (obrazek.isNull()) {
        misto.clear();
        return;
    }
    QImage zmenseny = obrazek;
    if (obrazek.width() > misto.width() || obrazek.height() > misto.height())
        zmenseny = obrazek.scaled(misto.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    misto.setPixmap(QPixmap::fromImage(zmenseny));
}

} // namespace okna
