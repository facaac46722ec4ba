// What the developers' windows share: plain platform controls without the skin, placed in twips, in a
// window of a fixed size at the platform's default position.
#pragma once

#include "core/windows/dialog_okna.h"

#include <QDialog>
#include <QString>

namespace Aktualizace {

void pripravVyvojarskeOkno(QDialog& okno, const QString& titulek, int sirka, int vyska);

// A new control of type T on the window, placed in twips.
template <class T> T* prvek(QWidget* rodic, int vlevo, int nahore, int sirka, int vyska) {
    auto* p = new T(rodic);
    okna::umisti(*p, vlevo, nahore, sirka, vyska);
    return p;
}

} // namespace Aktualizace
