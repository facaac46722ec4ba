// The test types of a list as a list view reads them: each row answers with the type's cells (name,
// description, how many of the selected words it would test) and its id.
#pragma once

#include "core/polozky_v_prehledu.h"

class C_zkouseni;
class C_zkouseni_kolekce;

class TypyZkouseniVPrehledu final : public core::PolozkyVPrehledu<C_zkouseni_kolekce, C_zkouseni> {
public:
    using PolozkyVPrehledu::PolozkyVPrehledu;

private:
    QString Bunka(C_zkouseni& typ, int32_t k) const override;
};
