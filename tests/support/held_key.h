// A key held down, as the X server gives it through Qt: one press, then each repeat as a release and a press
// with the same time, then the release. Qt marks a repeat as one only when it finds the press already queued
// as it reads the release, which on a busy connection it often does not: here every other repeat comes
// unmarked. Each event goes through Qt's delivery as the X server's does: a shortcut first, then the window
// of the widget that has the focus at that moment, which hands it on to that widget; the first press may move
// the focus on or open a window.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace testsupport {

struct DrzenaKlavesa {
    Qt::Key klavesa;
    Qt::KeyboardModifiers modifikatory = Qt::NoModifier;
    QString text = QString(); // by default what the key types on the US layout

    // The whole key held down.
    void drz(int opakovani = 20) const {
        if (stiskni())
            opakuj(opakovani);
    }
    // The first press alone, for a test that looks at what it did before the repeats come (also from the
    // modal window it opens); false when nothing has the focus for it.
    bool stiskni() const {
        if (!prijemce()) {
            ADD_FAILURE() << "no widget has the focus for the key " << klavesa;
            return false;
        }
        posli(QEvent::KeyPress, false, dalsiCas());
        return true;
    }
    // The rest of a key held down after its first press: its repeats, then the release.
    void opakuj(int opakovani = 20) const {
        for (int i = 0; i < opakovani; ++i) {
            const quint64 cas = dalsiCas(i == 0 ? kPrvniOpakovani : kOpakovani);
            posli(QEvent::KeyRelease, i % 2 == 1, cas);
            posli(QEvent::KeyPress, i % 2 == 1, cas);
        }
        posli(QEvent::KeyRelease, false, dalsiCas());
    }

private:
    // The server's time in milliseconds: the first repeat comes half a second after the press, the next ones
    // some 25 times a second.
    static constexpr quint64 kPrvniOpakovani = 500;
    static constexpr quint64 kOpakovani = 40;
    static quint64 dalsiCas(quint64 po = kOpakovani) {
        // Far beyond the times Qt gives the events of a test, which count from the start of the program.
        static quint64 cas = quint64{1} << 40;
        return cas += po;
    }

    // The widget with the focus, or the active window while no widget in it has the focus, as Qt delivers.
    static QWidget* prijemce() {
        QWidget* fokus = QApplication::focusWidget();
        return fokus ? fokus : QApplication::activeWindow();
    }

    // After the first press the focus may have gone with a window that closed; the X server then gives the
    // key to nobody.
    void posli(QEvent::Type typ, bool oznaceno, quint64 cas) const {
        QWidget* fokus = prijemce();
        if (!fokus)
            return;
        QString znaky = text;
        if (znaky.isNull())
            if (const char znak = QTest::keyToAscii(klavesa))
                znaky = QString(QChar::fromLatin1(znak));
        QObject* okno = fokus->window()->windowHandle();
        if (!okno) {
            ADD_FAILURE() << "the window with the focus is not shown";
            return;
        }
        const bool stisk = typ == QEvent::KeyPress;
        if (!stisk || !qt_sendShortcutOverrideEvent(okno, cas, klavesa, modifikatory, znaky, oznaceno)) {
            QKeyEvent udalost(typ, klavesa, modifikatory, znaky, oznaceno);
            udalost.setTimestamp(cas);
            QSpontaneKeyEvent::setSpontaneous(&udalost);
            QApplication::instance()->notify(okno, &udalost);
        }
        // The program runs what each event queued before the next one comes.
        QApplication::processEvents();
    }
};

inline void drzKlavesu(Qt::Key klavesa, int opakovani = 20) {
    DrzenaKlavesa{klavesa}.drz(opakovani);
}

} // namespace testsupport
