// A click on a row of a page menu, as the window sheets open each page of a dialog.
#pragma once

class QWidget;

namespace gallery {

// A click on a row of a page menu that holds `radku` rows' height.
void klikNaRadek(QWidget& menu, int radek, int radku = 8);

} // namespace gallery
