// The groups of a group list as the list view reads them: the list holds its groups with cells of any
// value, the list view asks for text.
#pragma once

#include "core/polozky_v_prehledu.h"

class C_Stitky;
class c_stitky_polozka;

class StitkyVPrehledu final : public core::PolozkyVPrehledu<C_Stitky, const c_stitky_polozka> {
public:
    using PolozkyVPrehledu::PolozkyVPrehledu;

private:
    QString Bunka(const c_stitky_polozka& stitek, int32_t k) const override;
};
