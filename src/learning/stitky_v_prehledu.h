// The groups of a group list as the list view reads them: the list holds its groups with cells of any
// value, the list view asks for text.
#pragma once

#include "core/list_source.h"

class C_Stitky;
class c_stitky_polozka;

class StitkyVPrehledu final : public core::ListSource {
public:
    explicit StitkyVPrehledu(const C_Stitky& stitky) : m_stitky(stitky) {}

    int32_t Count() const override;
    const core::ListItem* Item(int32_t i) const override;

private:
    struct Polozka final : core::ListItem {
        QString SeznamPolozka(int32_t k) const override;
        QString ID() const override;
        const c_stitky_polozka* stitek = nullptr;
    };

    const C_Stitky& m_stitky;
    mutable Polozka m_polozka;
};
