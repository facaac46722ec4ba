// A key held down, as Qt gives it on X: one press, then each repeat as a release and a press both marked as
// repeats, then the last release. Each goes through Qt's delivery (a shortcut first, then the widget) to the
// widget that has the focus at that moment, as the first press may move the focus on or open a window.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

struct DrzenaKlavesa {
    Qt::Key klavesa;
    Qt::KeyboardModifiers modifikatory = Qt::NoModifier;
    QString text = QString(); // by default what the key types on the US layout

    // One press, a repeat or the release, to the widget with the focus, or to the active window while no
    // widget in it has the focus. After the first press the focus may have gone with a window that closed;
    // the X server then gives the key to nobody.
    void posli(bool stisk, bool opakovani) const {
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus)
            fokus = QApplication::activeWindow();
        if (!fokus) {
            if (stisk && !opakovani)
                ADD_FAILURE() << "no widget has the focus for the key " << klavesa;
            return;
        }
        QString znaky = text;
        if (znaky.isNull())
            if (const char znak = QTest::keyToAscii(klavesa))
                znaky = QString(QChar::fromLatin1(znak));
        QTest::simulateEvent(fokus, stisk, klavesa, modifikatory, znaky, opakovani, 0);
        // The repeats come a few dozen times a second, and the program runs what each one queued before the
        // next.
        QApplication::processEvents();
    }
    // The rest of a key held down after its first press: its repeats, then the release. A window that acts
    // as a key goes up meets each repeat's release too.
    void opakuj(int opakovani = 20) const {
        for (int i = 0; i < opakovani; ++i) {
            posli(false, true);
            posli(true, true);
        }
        posli(false, false);
    }
    // The whole key held down.
    void drz(int opakovani = 20) const {
        posli(true, false);
        opakuj(opakovani);
    }
};

inline void drzKlavesu(Qt::Key klavesa, int opakovani = 20) {
    DrzenaKlavesa{klavesa}.drz(opakovani);
}

} // namespace testsupport
