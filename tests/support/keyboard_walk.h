// A window walked from the keyboard alone, as a user does: Tab from control to control, and on a tool bar
// Home and Right to the button, then Space or either Enter.
#pragma once

#include "ui/controls/my_ribbon.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

// Makes the window the active one, as a user's click on it does, and waits until the program sees it so;
// keys then go where its focus is.
inline bool aktivuj(QWidget& okno) {
    okno.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &okno; });
}

// Makes the window active again once the dialog over it closes, as a window manager does; the offscreen
// platform leaves no window active then, and keys still coming would reach nobody.
inline void poZavreniAktivuj(QDialog& dialog, QWidget& okno) {
    QObject::connect(&dialog, &QDialog::finished, &okno, [&okno] { okno.activateWindow(); });
}

// Closes a modal window when the scope ends, also after a failed assertion, so that its loop never waits.
class ZavriNaKonci {
public:
    explicit ZavriNaKonci(QDialog& okno) : m_okno(okno) {}
    ~ZavriNaKonci() {
        if (m_okno.isVisible())
            m_okno.reject();
    }
    ZavriNaKonci(const ZavriNaKonci&) = delete;
    ZavriNaKonci& operator=(const ZavriNaKonci&) = delete;

private:
    QDialog& m_okno;
};

// Tab from the control with the focus, once for each control of the list, each in turn expected to take
// the focus; stops at the first that does not.
inline void ocekavejTab(const QList<QWidget*>& poradi) {
    for (QWidget* dalsi : poradi) {
        QWidget* odkud = QApplication::focusWidget();
        ASSERT_NE(odkud, nullptr);
        QTest::keyClick(odkud, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dalsi) << "after " << odkud->metaObject()->className()
                                                      << ", expected " << dalsi->metaObject()->className();
    }
}

// Ctrl+F as a quick typist gives it, each key to the control that has the focus then: Ctrl down, F down,
// Ctrl up, and F up last, with no Ctrl held.
inline void rychleCtrlF() {
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_F);
}

// The ids of the buttons under the focus frame as Right walks the focused bar from Home, once round.
inline QStringList tlacitkaKlavesami(controls::MyRibbon& ribbon) {
    QStringList ids;
    QTest::keyClick(&ribbon, Qt::Key_Home);
    const int prvni = ribbon.kurzor();
    for (int i = ribbon.kurzor(); i >= 0 && ids.size() <= ribbon.pocet(); i = ribbon.kurzor()) {
        ids << ribbon.idstr(i);
        QTest::keyClick(&ribbon, Qt::Key_Right);
        if (ribbon.kurzor() == prvni)
            break;
    }
    return ids;
}

// Presses the focused bar's button of this caption with the key: Home, Right until the focus frame is on
// it, then the key. False when no button has the caption.
inline bool stiskniKlavesou(controls::MyRibbon& ribbon, const QString& text, Qt::Key klavesa,
                            Qt::KeyboardModifiers modifikator = Qt::NoModifier) {
    QTest::keyClick(&ribbon, Qt::Key_Home);
    for (int krok = 0; krok < ribbon.pocet(); ++krok) {
        if (ribbon.kurzor() >= 0 && ribbon.text(ribbon.kurzor()) == text) {
            QTest::keyClick(&ribbon, klavesa, modifikator);
            return true;
        }
        QTest::keyClick(&ribbon, Qt::Key_Right);
    }
    return false;
}

} // namespace testsupport
