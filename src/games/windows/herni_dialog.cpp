#include "games/windows/herni_dialog.h"

#include "core/windows/dialog_okna.h"

#include <QKeyEvent>
#include <QPixmap>

namespace games {

void pripravHerniOkno(QDialog& dialog, const QString& titulek, int sirka, int vyska, const QImage& pozadi) {
    okna::pripravDialog(dialog, titulek, sirka, vyska, okna::Pozadi::Bile);
    if (pozadi.isNull())
        return;
    QPalette paleta = dialog.palette();
    paleta.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(pozadi)));
    dialog.setPalette(paleta);
}

void DialogBezEsc::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace games
