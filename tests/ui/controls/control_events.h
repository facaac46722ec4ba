// Mouse events for the custom-drawn controls, sent straight to the widget with the buttons held that a
// case needs, at positions given in twips.
#pragma once

#include "ui/skin/c_skiny.h"

#include <QApplication>
#include <QMouseEvent>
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

// Loads the default skin from the built program folder once per test process.
void nactiSkin();

} // namespace testsupport::mys
