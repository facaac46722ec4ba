// What the game windows share: a fixed dialog with the program's icon on a skin picture of the games, and
// an Esc key that does nothing where the window has no cancel button.
#pragma once

#include <QDialog>
#include <QImage>

namespace games {

// Caption, fixed client size (twips), modality and the picture as the background (white without one).
void pripravHerniOkno(QDialog& dialog, const QString& titulek, int sirka, int vyska, const QImage& pozadi);

// A dialog that Esc does not close; only its buttons and the close box do.
class DialogBezEsc : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace games
