/*
 * Prepares the parts that several game windows have in common: the frame and background, a list
 * preset from a user setting, and the handling of Esc.
 */
#include "games/windows/herni_dialog.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "games/windows/dialogy_her.h"

#include <QComboBox>
#include <QKeyEvent>

namespace games {

void pripravHerniOkno(QDialog& dialog, const QString& titulek, int sirka, int vyska, const QImage& pozadi) {
    okna::pripravDialog(dialog, titulek, sirka, vyska, okna::Pozadi::Bile);
    // The picture goes on after the general preparation, which sets the white background.
    nastavPozadi(dialog, pozadi);
}

QComboBox* seznamNastaveni(QWidget* rodic, const QStringList& polozky, int nastaveni, int vlevo, int nahore,
                           int sirka) {
    auto* combo = new QComboBox(rodic);
    combo->setFont(okna::pismo(9.75));
    combo->addItems(polozky);
    okna::umisti(*combo, vlevo, nahore, sirka, 315);
    const int ulozeny = Uzivatel().GetVlastnost(nastaveni).toInt();
    // Settings store positions, so a stored 3 in a list of three entries is out of range and
    // selects position 0.
    combo->setCurrentIndex(ulozeny >= 0 && ulozeny < polozky.size() ? ulozeny : 0);
    return combo;
}

void DialogBezEsc::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject the dialog on Esc. Accepting the event here also keeps it from passing
    // on to the parent widget.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace games
