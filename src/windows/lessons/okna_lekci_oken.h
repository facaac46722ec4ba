// The lesson windows of the program: the lesson dialog, modal over the window in front. The word window,
// the add-word window, the earlier-format import and the wait window close at once until they are built.
// The program installs them with its services.
#pragma once

#include "learning/okna_lekci.h"

namespace windows {

class OknaLekciOken final : public OknaLekci {
public:
    void Edituj(C_skupina& skupina) override;
    void UpravSlovicka(C_skupina&) override {}
    void AddForm(C_skupina&, const QString&) override {}
    void ImportZQZ3(C_skupina&) override {}
    void Cekejte(bool) override {}
};

} // namespace windows
