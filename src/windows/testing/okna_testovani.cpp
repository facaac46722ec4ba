/*
 * Carries the requests of a running test over to the windows that answer them. Most calls go
 * straight to a dialog or page function; the test window alone is remembered between calls, in
 * g_test. ZobrazTest creates it, and testoveOkno gives it to the other callers as long as it is
 * usable.
 */
#include "windows/testing/okna_testovani.h"

#include "windows/hlavni_stranka.h"
#include "windows/testing/frm_nastaveni_zkouseni.h"
#include "windows/testing/frm_nastaveni_zkouseni_pamet.h"
#include "windows/testing/frm_nastaveni_zkouseni_vyber.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/frm_zkouseni_konec.h"
#include "windows/testing/frm_zkouseni_prehled.h"

#include <QPointer>

namespace windows {
namespace {

// Turns null by itself when the window is destroyed, so it never dangles.
QPointer<frmzkouseni> g_test;

} // namespace

frmzkouseni* testoveOkno() {
    frmzkouseni* okno = g_test.data();
    // A window already released but not yet deleted counts as closed, so ZobrazTest then builds a
    // new one.
    return okno && !okno->Uvolneno() ? okno : nullptr;
}

VolbaTypu OknaTestovani::VyberTypZkouseni(C_zkouseni& zkouseni, C_zkouseni_kolekce& typy, int predvybrany,
                                           bool PouzeHry, bool ZobrazitHry) {
    return frmNastaveniZkouseniVyber::VyberTypZkouseni(zkouseni, typy, predvybrany, PouzeHry, ZobrazitHry);
}

void OknaTestovani::NastaveniZkouseni(C_zkouseni& zkouseni) {
    frmNastaveniZkouseni::NastaveniZkouseni(zkouseni);
}

void OknaTestovani::NastaveniPameti(C_zkouseni& zkouseni) {
    // The qualification is needed: the bare name would find this method and call it without end.
    windows::NastaveniPameti(zkouseni);
}

void OknaTestovani::PrehledZkouseni(C_zkouseni& zkouseni) {
    windows::PrehledZkouseni(zkouseni);
}

void OknaTestovani::ZobrazTest(C_zkouseni& zkouseni) {
    if (frmzkouseni* okno = testoveOkno()) {
        okno->show();
        return;
    }
    g_test = new frmzkouseni(zkouseni);
    // g_test is set before loading, so testoveOkno() already finds the window while Nacti runs.
    g_test->Nacti();
}

void OknaTestovani::KonecZkouseni(C_zkouseni& zkouseni) {
    ZobrazKonecZkouseni(zkouseni, testoveOkno());
}

void OknaTestovani::ZobrazStranku(int stranka, C_zkouseni& zkouseni) {
    OtevriStranku(stranka, zkouseni);
}

} // namespace windows
