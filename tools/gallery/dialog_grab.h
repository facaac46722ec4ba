// What the window sheets share: a dialog shown so its drawn controls paint, grabbed and hidden again, and
// a click on a row of a page menu.
#pragma once

#include <QImage>

class QDialog;
class QWidget;

namespace gallery {

QImage grab(QDialog& okno);
// A click on a row of a page menu that holds `radku` rows' height.
void klikNaRadek(QWidget& menu, int radek, int radku = 8);

} // namespace gallery
