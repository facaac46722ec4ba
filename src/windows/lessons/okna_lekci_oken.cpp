#include "windows/lessons/okna_lekci_oken.h"

#include "core/windows/dialog_okna.h"
#include "windows/lessons/frm_skupina.h"
#include "windows/lessons/okna_slovicek.h"

namespace windows {

void OknaLekciOken::Edituj(C_skupina& skupina) {
    frmSkupina okno(okna::vlastnik());
    okno.Skupina(skupina);
    okno.exec();
}

void OknaLekciOken::UpravSlovicka(C_skupina& skupina) {
    windows::UpravSlovicka(skupina);
}

void OknaLekciOken::AddForm(C_skupina& skupina, const QString& hledaneSlovicko) {
    PridatSlovickoForm(skupina, hledaneSlovicko);
}

} // namespace windows
