#include "games/windows/herni_dialog.h"

#include "core/windows/dialog_okna.h"
#include "games/windows/dialogy_her.h"

#include <QKeyEvent>

namespace games {

void pripravHerniOkno(QDialog& dialog, const QString& titulek, int sirka, int vyska, const QImage& pozadi) {
    okna::pripravDialog(dialog, titulek, sirka, vyska, okna::Pozadi::Bile);
    nastavPozadi(dialog, pozadi);
}

void DialogBezEsc::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace games
