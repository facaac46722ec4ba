#include "learning/stitky_v_prehledu.h"

#include "learning/c_stitky.h"

int32_t StitkyVPrehledu::Count() const {
    return m_stitky.Count();
}

const core::ListItem* StitkyVPrehledu::Item(int32_t i) const {
    const c_stitky_polozka* stitek = i >= 0 && i < Count() ? m_stitky.Item(i) : nullptr;
    if (!stitek)
        return nullptr;
    m_polozka.stitek = stitek;
    return &m_polozka;
}

QString StitkyVPrehledu::Polozka::SeznamPolozka(int32_t k) const {
    return stitek->SeznamPolozka(k).toString();
}

QString StitkyVPrehledu::Polozka::ID() const {
    return QString::number(stitek->ID());
}
