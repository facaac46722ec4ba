// The keyboard-reach check on a small window of its own: a button, a drawn button or a tool bar's items
// that Tab never reaches are found, by name; the same window made reachable passes. What only shows
// something, and what is hidden or disabled, is no target; a list's scroll bar goes with its list.
#include "support/built_skin.h"
#include "core/windows/dialog_okna.h"
#include "support/keyboard_reach.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_ribbon.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using controls::MyRibbon;
using testsupport::nedosazitelne;

// Findings one a line, which a failed comparison prints as text.
std::string radky(const QStringList& nalezy) {
    return nalezy.join(u'\n').toStdString();
}

std::string nalezy(QWidget& okno) {
    return radky(nedosazitelne(okno, QStringLiteral("okno")));
}

class KeyboardReach : public ::testing::Test {
protected:
    KeyboardReach() {
        okno.setWindowTitle(QStringLiteral("Zkušební okno"));
        okno.resize(600, 300);
        pas.setGeometry(0, 0, 600, 92);
        pas.NactiNastaveni();
        pas.Add({}, QStringLiteral("Lekce"), MyRibbon::ZacatekSkupiny);
        pas.Add(QStringLiteral("pridat"), QStringLiteral("Přidat"), MyRibbon::Tlacitko, 9);
        pas.Add(QStringLiteral("tisk"), QStringLiteral("Tisk"), MyRibbon::Tlacitko, 10);
        pas.Add({}, {}, MyRibbon::KonecSkupiny);
        pas.setFocusPolicy(Qt::TabFocus);
        pole.setGeometry(10, 110, 200, 24);
        ok.setGeometry(10, 150, 100, 30);
        ok.setText(QStringLiteral("Ok"));
        zpet.setGeometry(120, 150, 100, 30);
        zpet.setCaption(QStringLiteral("Zpět"));
        zpet.setObjectName(QStringLiteral("cmdZpet"));
        seznam.setGeometry(240, 110, 200, 60);
        for (int i = 0; i < 20; ++i)
            seznam.addItem(QString::number(i));
        popisek.setGeometry(10, 200, 200, 20);
        popisek.setText(QStringLiteral("Jen text"));
    }

    void ukaz() {
        okno.show();
        pas.Refresh();
    }

    testsupport::BuiltSkin skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    QDialog okno;
    MyRibbon pas{&okno};
    QLineEdit pole{&okno};
    QPushButton ok{&okno};
    controls::ButtonW zpet{&okno};
    QListWidget seznam{&okno};
    QLabel popisek{&okno};
};

TEST_F(KeyboardReach, AWindowWhoseEveryControlTabReachesPasses) {
    ukaz();
    EXPECT_EQ(nalezy(okno), radky(QStringList()));
    ASSERT_TRUE(okno.isActiveWindow());
}

// Each control taken out of the Tab chain in turn is named, with the window, and the rest still pass.
TEST_F(KeyboardReach, AControlTabNeverReachesIsNamed) {
    const struct {
        QWidget* ovladac;
        QString nalez;
    } pripady[] = {
        {&ok, QStringLiteral("okno: QPushButton \"Ok\" is never reached by the keyboard")},
        {&zpet, QStringLiteral("okno: controls::ButtonW cmdZpet \"Zpět\" is never reached by the keyboard")},
        {&pole, QStringLiteral("okno: QLineEdit is never reached by the keyboard")},
        {&seznam, QStringLiteral("okno: QListWidget is never reached by the keyboard")},
    };
    ukaz();
    for (const auto& p : pripady) {
        const Qt::FocusPolicy predtim = p.ovladac->focusPolicy();
        p.ovladac->setFocusPolicy(Qt::ClickFocus);
        EXPECT_EQ(nalezy(okno), radky(QStringList{p.nalez}));
        p.ovladac->setFocusPolicy(predtim);
    }
    EXPECT_EQ(nalezy(okno), radky(QStringList()));
}

// The window may give its first focus to a control Tab never stops at: the first Tab loses it for good.
TEST_F(KeyboardReach, AFirstFocusOutOfTheTabRoundIsNotReached) {
    ukaz();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    zpet.setFocusPolicy(Qt::NoFocus);
    zpet.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &zpet);
    EXPECT_EQ(nalezy(okno), radky(QStringList{QStringLiteral(
                  "okno: controls::ButtonW cmdZpet \"Zpět\" is never reached by the keyboard")}));
}

// Tab stops at one option button of a group and the arrows go through the rest; a group nested in a box
// of its own is skipped by Tab unless it forms a button group, as the settings window's voices were.
TEST_F(KeyboardReach, AnOptionGroupIsReachedThroughTheButtonTabStopsAt) {
    for (const bool skupinou : {false, true}) {
        QRadioButton a(QStringLiteral("americká"), &okno), b(QStringLiteral("britská"), &okno);
        a.setGeometry(460, 110, 100, 20);
        b.setGeometry(460, 130, 100, 20);
        a.setChecked(true);
        QWidget box(&okno);
        box.setGeometry(460, 160, 120, 60);
        QRadioButton muz(QStringLiteral("muž"), &box), zena(QStringLiteral("žena"), &box);
        muz.setGeometry(0, 0, 100, 20);
        zena.setGeometry(0, 20, 100, 20);
        zena.setChecked(true);
        QButtonGroup skupina;
        if (skupinou) {
            skupina.addButton(&muz);
            skupina.addButton(&zena);
        }
        ukaz();
        EXPECT_EQ(nalezy(okno),
                  radky(skupinou ? QStringList()
                                 : QStringList{
                                       QStringLiteral("okno: QRadioButton \"muž\" is never reached by the keyboard"),
                                       QStringLiteral("okno: QRadioButton \"žena\" is never reached by the keyboard")}));
        okno.hide();
    }
}

// A button that takes no focus at all is still a button a click presses.
TEST_F(KeyboardReach, AButtonWithoutFocusIsFoundByItsKind) {
    ukaz();
    ok.setFocusPolicy(Qt::NoFocus);
    EXPECT_EQ(nalezy(okno), radky(QStringList{QStringLiteral("okno: QPushButton \"Ok\" is never reached by the keyboard")}));
}

// The keys go the way a user's go: a Tab that a filter on the way keeps from the text box ends the walk
// there, and what lies after it is out of reach.
TEST_F(KeyboardReach, ATabKeptOnItsWayEndsTheWalk) {
    class ZadnyTab : public QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab;
        }
    } filtr;
    ukaz();
    pole.installEventFilter(&filtr);
    pole.setFocus();
    const QStringList nalezene = nedosazitelne(okno, QStringLiteral("okno"));
    ASSERT_FALSE(nalezene.isEmpty());
    EXPECT_EQ(radky({nalezene.front()}), "okno: Tab stays in QLineEdit");
    EXPECT_TRUE(nalezene.contains(QStringLiteral("okno: QPushButton \"Ok\" is never reached by the keyboard")))
        << radky(nalezene);
}

TEST_F(KeyboardReach, AToolBarTabNeverReachesHasEachOfItsButtonsNamed) {
    pas.setFocusPolicy(Qt::NoFocus);
    ukaz();
    EXPECT_EQ(
        nalezy(okno),
        radky(QStringList{
            QStringLiteral("okno: controls::MyRibbon item \"Přidat\" is never reached by the keyboard"),
            QStringLiteral("okno: controls::MyRibbon item \"Tisk\" is never reached by the keyboard")}));
}

TEST_F(KeyboardReach, WhatIsHiddenDisabledOrOnlyShowsIsNoTarget) {
    ukaz();
    ok.setFocusPolicy(Qt::NoFocus);
    ok.hide();
    zpet.setFocusPolicy(Qt::NoFocus);
    zpet.setEnabled(false);
    pole.setReadOnly(true);
    pole.setFocusPolicy(Qt::NoFocus);
    QCheckBox mimo(QStringLiteral("Mimo okno"), &okno);
    mimo.setGeometry(700, 10, 100, 20);
    mimo.setFocusPolicy(Qt::NoFocus);
    mimo.show();
    EXPECT_EQ(nalezy(okno), radky(QStringList()));
}

// How a window opens: the first focus belongs in the box or list it has, and a push button is its default
// only where the window made it so before it showed. Left to Qt, a dialog makes the first push button
// after the focus its default; the program's Enter handling keeps it from that.
TEST_F(KeyboardReach, AFirstFocusBesideTheBoxAndAnAccidentalDefaultAreNamed) {
    const QString fokusNaBoxu =
        QStringLiteral("okno: the first focus is on QCheckBox \"výslovnost\", not in QLineEdit");
    const QString vychoziSamo = QStringLiteral("okno: QPushButton \"...\" became the default button by itself");
    const struct {
        const char* nazev;
        bool enterDialogu;
        bool vychoziNastavene;
        bool fokusNaBox;
        QStringList nalezy;
    } pripady[] = {
        {"Qt's own default", false, false, false, {vychoziSamo}},
        {"a default the window made", false, true, false, {}},
        {"the program's Enter", true, false, false, {}},
        {"the first focus on a check box", true, false, true, {fokusNaBoxu}},
        {"both", false, false, true, {fokusNaBoxu, vychoziSamo}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QDialog dialog;
        dialog.resize(400, 200);
        QCheckBox box(QStringLiteral("výslovnost"), &dialog);
        box.setGeometry(10, 10, 150, 24);
        QLineEdit pole(&dialog);
        pole.setGeometry(10, 50, 200, 24);
        QPushButton vyber(QStringLiteral("..."), &dialog);
        vyber.setGeometry(220, 50, 30, 24);
        if (p.enterDialogu)
            okna::enterDialogu(dialog);
        if (p.vychoziNastavene)
            vyber.setDefault(true);
        (p.fokusNaBox ? static_cast<QWidget&>(box) : pole).setFocus();
        const QSet<const QWidget*> predtim = testsupport::vychoziTlacitka(dialog);
        dialog.show();
        EXPECT_EQ(radky(testsupport::chybyOtevreni(dialog, QStringLiteral("okno"), predtim)), radky(p.nalezy));
    }
}

// The gallery shows a window, hides it and shows it again for its next picture.
TEST_F(KeyboardReach, AWindowShownAgainIsWalkedAsWhenFirstShown) {
    ukaz();
    ASSERT_TRUE(nedosazitelne(okno, QStringLiteral("okno")).isEmpty());
    okno.hide();
    ukaz();
    EXPECT_EQ(nalezy(okno), radky(QStringList()));
}

TEST_F(KeyboardReach, TheWalkLeavesTheFocusWhereItFoundIt) {
    ukaz();
    seznam.setFocus();
    ASSERT_TRUE(nedosazitelne(okno, QStringLiteral("okno")).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &seznam);
}

} // namespace
