#include "windows/lessons/okna_skupin_oken.h"

#include "core/windows/dialog_okna.h"
#include "windows/lessons/frm_stitky.h"
#include "windows/lessons/frm_stitky_add.h"
#include "windows/lessons/frm_stitky_lekce.h"
#include "windows/lessons/frm_stitky_rename.h"

namespace windows {

void OknaSkupinOken::PridaniDoSkupiny(C_Stitky& stitky) {
    frmStitkyAdd okno(stitky, okna::vlastnik());
    okno.exec();
}

void OknaSkupinOken::SpravceSkupin(C_Stitky& stitky) {
    frmStitky okno(stitky, okna::vlastnik());
    okno.exec();
}

void OknaSkupinOken::PrejmenovaniSkupiny(c_stitky_polozka& skupina) {
    frmStitkyRename okno(skupina, okna::vlastnik());
    okno.exec();
}

void OknaSkupinOken::LekceVeSkupine(c_stitky_polozka& skupina) {
    frmStitkyLekce okno(skupina, okna::vlastnik());
    okno.exec();
}

} // namespace windows
