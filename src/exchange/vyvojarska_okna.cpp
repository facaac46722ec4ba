/*
 * Gives a developers' dialog its title, the application's icon and a fixed size converted from
 * twips, calling okna::enterDialogu before the size is fixed.
 */
#include "exchange/vyvojarska_okna.h"

#include "platform/numerics.h"

#include <QApplication>

namespace Aktualizace {

void pripravVyvojarskeOkno(QDialog& okno, const QString& titulek, int sirka, int vyska) {
    okno.setWindowTitle(titulek);
    okno.setWindowIcon(QApplication::windowIcon());
    okna::enterDialogu(okno);
    okno.setFixedSize(platform::twipsToPixels(sirka), platform::twipsToPixels(vyska));
}

} // namespace Aktualizace
