// The group windows of the program: the add dialog, the manager, the rename dialog and the lessons of a
// group, each modal over the window in front. The program installs them with its services.
#pragma once

#include "learning/okna_skupin.h"

namespace windows {

class OknaSkupinOken final : public OknaSkupin {
public:
    void PridaniDoSkupiny(C_Stitky& stitky) override;
    void SpravceSkupin(C_Stitky& stitky) override;
    void PrejmenovaniSkupiny(c_stitky_polozka& skupina) override;
    void LekceVeSkupine(c_stitky_polozka& skupina) override;
};

} // namespace windows
