#include "windows/lessons/okna_skupin_oken.h"

#include "core/windows/dialog_okna.h"
#include "windows/lessons/frm_stitky.h"
#include "windows/lessons/frm_stitky_add.h"
#include "windows/lessons/frm_stitky_lekce.h"
#include "windows/lessons/frm_stitky_rename.h"

namespace windows {

namespace {

// The window made on its object and shown modally over the window in front.
template <class Okno, class Objekt> void ukaz(Objekt& objekt) {
    Okno okno(objekt, okna::vlastnik());
    okno.exec();
}

} // namespace

void OknaSkupinOken::PridaniDoSkupiny(C_Stitky& stitky) {
    ukaz<frmStitkyAdd>(stitky);
}

void OknaSkupinOken::SpravceSkupin(C_Stitky& stitky) {
    ukaz<frmStitky>(stitky);
}

void OknaSkupinOken::PrejmenovaniSkupiny(c_stitky_polozka& skupina) {
    ukaz<frmStitkyRename>(skupina);
}

void OknaSkupinOken::LekceVeSkupine(c_stitky_polozka& skupina) {
    ukaz<frmStitkyLekce>(skupina);
}

} // namespace windows
