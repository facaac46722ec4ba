// The lesson windows of the program: the lesson dialog, the lesson words window and the add-word window,
// modal over the window in front. The earlier-format import and the wait window close at once until they
// are built. The program installs them with its services.
#pragma once

#include "learning/okna_lekci.h"

namespace windows {

class OknaLekciOken final : public OknaLekci {
public:
    void Edituj(C_skupina& skupina) override;
    void UpravSlovicka(C_skupina& skupina) override;
    void AddForm(C_skupina& skupina, const QString& hledaneSlovicko) override;
    void ImportZQZ3(C_skupina&) override {}
    void Cekejte(bool) override {}
};

} // namespace windows
