#include "learning/typy_zkouseni_v_prehledu.h"

#include "learning/c_zkouseni_kolekce.h"

int32_t TypyZkouseniVPrehledu::Count() const {
    return m_typy.Count();
}

const core::ListItem* TypyZkouseniVPrehledu::Item(int32_t i) const {
    C_zkouseni* typ = i >= 0 && i < Count() ? m_typy.Item(i) : nullptr;
    if (!typ)
        return nullptr;
    m_polozka.typ = typ;
    return &m_polozka;
}

QString TypyZkouseniVPrehledu::Polozka::SeznamPolozka(int32_t k) const {
    return typ->SeznamPolozka(static_cast<int>(k));
}

QString TypyZkouseniVPrehledu::Polozka::ID() const {
    return QString::number(typ->ID());
}
