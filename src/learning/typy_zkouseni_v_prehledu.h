// The test types of a list as a list view reads them: each row answers with the type's cells (name,
// description, how many of the selected words it would test) and its id.
#pragma once

#include "core/list_source.h"

class C_zkouseni;
class C_zkouseni_kolekce;

class TypyZkouseniVPrehledu final : public core::ListSource {
public:
    explicit TypyZkouseniVPrehledu(const C_zkouseni_kolekce& typy) : m_typy(typy) {}

    int32_t Count() const override;
    const core::ListItem* Item(int32_t i) const override;

private:
    struct Polozka final : core::ListItem {
        QString SeznamPolozka(int32_t k) const override;
        QString ID() const override;
        C_zkouseni* typ = nullptr;
    };

    const C_zkouseni_kolekce& m_typy;
    mutable Polozka m_polozka;
};
