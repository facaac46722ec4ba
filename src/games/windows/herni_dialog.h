// What the game windows share: a fixed dialog with the program's icon on a skin picture of the games, and
// an Esc key that does nothing where the window has no cancel button.
#pragma once

#include <QDialog>
#include <QImage>

class QComboBox;

namespace games {

// Caption, fixed client size (twips), modality and the picture as the background (white without one).
void pripravHerniOkno(QDialog& dialog, const QString& titulek, int sirka, int vyska, const QImage& pozadi);

// A drop-down list of the entries (twips) with the index stored in the user's setting selected; a stored
// index outside the entries selects the first.
QComboBox* seznamNastaveni(QWidget* rodic, const QStringList& polozky, int nastaveni, int vlevo, int nahore,
                           int sirka);

// A dialog that Esc does not close; only its buttons and the close box do.
class DialogBezEsc : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace games
