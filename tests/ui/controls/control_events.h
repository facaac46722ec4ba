// Mouse events for the custom-drawn controls, sent straight to the widget with the buttons held that a
// case needs, at positions given in twips; and the keyboard's focus given to a control as Tab gives it.
#pragma once

#include "ui/skin/c_skiny.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace testsupport::mys {

inline QPointF bod(double xTwips, double yTwips) {
    return {xTwips / 15.0, yTwips / 15.0};
}

inline void posli(QWidget& w, QEvent::Type typ, QPointF kde, Qt::MouseButton tlacitko,
                  Qt::MouseButtons drzena) {
    QMouseEvent e(typ, kde, w.mapToGlobal(kde), tlacitko, drzena, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

inline void pohyb(QWidget& w, double x, double y, Qt::MouseButtons drzena = Qt::NoButton) {
    posli(w, QEvent::MouseMove, bod(x, y), Qt::NoButton, drzena);
}
inline void stisk(QWidget& w, double x, double y, Qt::MouseButton t = Qt::LeftButton) {
    posli(w, QEvent::MouseButtonPress, bod(x, y), t, t);
}
inline void uvolneni(QWidget& w, double x, double y, Qt::MouseButton t = Qt::LeftButton) {
    posli(w, QEvent::MouseButtonRelease, bod(x, y), t, Qt::NoButton);
}
inline void klik(QWidget& w, double x, double y, Qt::MouseButton t = Qt::LeftButton) {
    stisk(w, x, y, t);
    uvolneni(w, x, y, t);
}
inline void odchod(QWidget& w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&w, &e);
}

// Gives the control the focus as Tab does, in its window made active (a control of an inactive window only
// remembers the focus); false when the window never became active.
inline bool fokus(QWidget& w) {
    QWidget* okno = w.window();
    okno->show();
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno))
        return false;
    w.setFocus(Qt::TabFocusReason);
    return w.hasFocus();
}

// Loads the default skin from the built program folder once per test process.
void nactiSkin();

} // namespace testsupport::mys
