#include "windows/lessons/okna_lekci_oken.h"

#include "core/windows/dialog_okna.h"
#include "windows/lessons/frm_skupina.h"

namespace windows {

void OknaLekciOken::Edituj(C_skupina& skupina) {
    frmSkupina okno(okna::vlastnik());
    okno.Skupina(skupina);
    okno.exec();
}

} // namespace windows
