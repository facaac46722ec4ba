/*
 * Paints a picture behind a dialog through the Window brush of its palette, and leaves the palette
 * untouched when there is no skin or picture.
 */
#include "games/windows/dialogy_her.h"

#include "ui/skin/c_skiny.h"

#include <QDialog>
#include <QPalette>
#include <QPixmap>

namespace games {

void nastavPozadi(QDialog& dialog, const QImage& obrazek) {
    if (obrazek.isNull())
        return;
    QPalette paleta = dialog.palette();
    paleta.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(obrazek)));
    dialog.setPalette(paleta);
}

void nastavPozadiHry(QDialog& dialog) {
    if (const C_Skiny* skin = Skiny())
        nastavPozadi(dialog, skin->GameRazeDiverer());
}

} // namespace games
