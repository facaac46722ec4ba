// The lesson windows of the program: the lesson dialog, the lesson words window, the add-word window and
// the earlier-format import, modal over the window in front, and the wait window, which is not modal. The
// program installs them with its services.
#pragma once

#include "learning/okna_lekci.h"

#include <memory>

namespace windows {

class frmCekejte;

class OknaLekciOken final : public OknaLekci {
public:
    OknaLekciOken();
    ~OknaLekciOken() override;

    void Edituj(C_skupina& skupina) override;
    void UpravSlovicka(C_skupina& skupina) override;
    void AddForm(C_skupina& skupina, const QString& hledaneSlovicko) override;
    void ImportZQZ3(C_skupina& skupina, const QString& Cesta) override;
    // Shows the wait window and lets it paint; false takes it away.
    void Cekejte(bool zobrazit) override;

private:
    std::unique_ptr<frmCekejte> m_cekejte;
};

} // namespace windows
