/*
 * Opens the lesson windows behind the OknaLekci interface; dialogs live on the stack for one
 * exec() call, and only the wait window outlasts its call, held by m_cekejte.
 */
#include "windows/lessons/okna_lekci_oken.h"

#include "core/windows/dialog_okna.h"
#include "windows/lessons/frm_cekejte.h"
#include "windows/lessons/frm_import_qz3.h"
#include "windows/lessons/frm_skupina.h"
#include "windows/lessons/okna_slovicek.h"

namespace windows {

void OknaLekciOken::Edituj(C_skupina& skupina) {
    frmSkupina okno(okna::vlastnik());
    okno.Skupina(skupina);
    okno.exec();
}

void OknaLekciOken::UpravSlovicka(C_skupina& skupina) {
    // The qualifier is needed: the bare name would find this member again and recurse without end.
    windows::UpravSlovicka(skupina);
}

void OknaLekciOken::AddForm(C_skupina& skupina, const QString& hledaneSlovicko) {
    PridatSlovickoForm(skupina, hledaneSlovicko);
}

void OknaLekciOken::ImportZQZ3(C_skupina& skupina, const QString& Cesta) {
    frmImportQZ3 okno(Cesta, okna::vlastnik());
    okno.Skupina(skupina);
    okno.exec();
}

void OknaLekciOken::Cekejte(bool zobrazit) {
    if (!zobrazit) {
        m_cekejte.reset();
        return;
    }
    m_cekejte = std::make_unique<frmCekejte>(okna::vlastnik());
    m_cekejte->zobraz();
}

// Defined here, where frmCekejte is a complete type, as destroying the unique_ptr requires.
OknaLekciOken::OknaLekciOken() = default;
OknaLekciOken::~OknaLekciOken() = default;

} // namespace windows
