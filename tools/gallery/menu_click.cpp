/*
 * Clicks a menu row by sending the menu a move, a press and a release at the same point.
 */
#include "menu_click.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace gallery {

void klikNaRadek(QWidget& menu, int radek, int radku) {
    // Rows count from 0. In a menu 200 pixels high with 8 rows, row 2 gives y = 50 + 4, just
    // inside its top edge.
    const QPointF bod(menu.width() / 2.0, radek * menu.height() / static_cast<double>(radku) + 4);
    for (const QEvent::Type typ : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton tlacitko = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent udalost(typ, bod, menu.mapToGlobal(bod), tlacitko,
                            typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &udalost);
    }
}

} // namespace gallery
