/*
 * Shows a dialog just long enough to grab its pixels, and plays a click on a menu row as three
 * mouse events sent straight to the widget.
 */
#include "dialog_grab.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>

namespace gallery {

QImage grab(QDialog& okno) {
    okno.show();
    QCoreApplication::processEvents();
    const QImage obraz = okno.grab().toImage().convertToFormat(QImage::Format_RGB32);
    okno.hide();
    return obraz;
}

// Rows count from 0 and the point lies 4 pixels below the row's top edge: in a menu 160 high with
// 8 rows, row 3 is hit at y = 64.
void klikNaRadek(QWidget& menu, int radek, int radku) {
    const QPointF bod(menu.width() / 2.0, radek * menu.height() / static_cast<double>(radku) + 4);
    for (const QEvent::Type typ : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton tlacitko = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent udalost(typ, bod, menu.mapToGlobal(bod), tlacitko,
                            typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &udalost);
    }
}

} // namespace gallery
