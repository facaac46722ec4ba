#include "windows/testing/okna_testovani.h"

#include "windows/hlavni_stranka.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/frm_zkouseni_konec.h"

#include <QPointer>

namespace windows {
namespace {

QPointer<frmzkouseni> g_test;

} // namespace

frmzkouseni* testoveOkno() {
    frmzkouseni* okno = g_test.data();
    return okno && !okno->Uvolneno() ? okno : nullptr;
}

VolbaTypu OknaTestovani::VyberTypZkouseni(C_zkouseni&, C_zkouseni_kolekce&, int, bool, bool) {
    return {};
}

void OknaTestovani::NastaveniZkouseni(C_zkouseni&) {}

void OknaTestovani::NastaveniPameti(C_zkouseni&) {}

void OknaTestovani::PrehledZkouseni(C_zkouseni&) {}

void OknaTestovani::ZobrazTest(C_zkouseni& zkouseni) {
    if (frmzkouseni* okno = testoveOkno()) {
        okno->show();
        return;
    }
    g_test = new frmzkouseni(zkouseni);
    g_test->Nacti();
}

void OknaTestovani::KonecZkouseni(C_zkouseni& zkouseni) {
    ZobrazKonecZkouseni(zkouseni, testoveOkno());
}

void OknaTestovani::ZobrazStranku(int stranka, C_zkouseni& zkouseni) {
    OtevriStranku(stranka, zkouseni);
}

} // namespace windows
