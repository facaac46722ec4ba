// What the game dialogs share: a skin picture as the whole background.
#pragma once

#include <QImage>

class QDialog;

namespace games {

// Lays the picture over the dialog's background; a missing picture keeps the background it had.
void nastavPozadi(QDialog& dialog, const QImage& obrazek);
// The title picture of "RazeDiverer".
void nastavPozadiHry(QDialog& dialog);

} // namespace games
