/*
 * Adapts a word list to the list view through two callbacks, one for the count and one for the
 * word at an index, so the view needs no knowledge of where the words live. Item checks the index
 * through SlovickoNa and wraps the word in a shared m_polozka, which forwards cells, picture and
 * id to it.
 */
#include "vocabulary/slovicka_v_prehledu.h"

#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

SlovickaVPrehledu::SlovickaVPrehledu(Pocet pocet, Slovicko slovicko)
    : m_pocet(std::move(pocet)), m_slovicko(std::move(slovicko)) {}

// The callbacks keep a reference, so the collection must outlive this object.
SlovickaVPrehledu::SlovickaVPrehledu(C_slovicko_kolekce& slovicka)
    : SlovickaVPrehledu([&slovicka] { return static_cast<int>(slovicka.Count()); },
                        [&slovicka](int i) { return slovicka.Item(static_cast<int16_t>(i)); }) {
    m_kolekce = &slovicka;
}

bool SlovickaVPrehledu::NactiDalsi() const {
    return m_kolekce && m_kolekce->NactiDalsi(kCastSeznamu);
}

int32_t SlovickaVPrehledu::Count() const {
    return m_pocet();
}

C_slovicko* SlovickaVPrehledu::SlovickoNa(int32_t i) const {
    return i >= 0 && i < Count() ? m_slovicko(static_cast<int>(i)) : nullptr;
}

const core::ListItem* SlovickaVPrehledu::Item(int32_t i) const {
    C_slovicko* slovicko = SlovickoNa(i);
    if (!slovicko)
        return nullptr;
    // The same object is returned for every index, so an item is good only until the next Item
    // call.
    m_polozka.slovicko = slovicko;
    return &m_polozka;
}

QString SlovickaVPrehledu::Polozka::SeznamPolozka(int32_t k) const {
    return slovicko->SeznamPolozka(static_cast<int16_t>(k));
}

QImage SlovickaVPrehledu::Polozka::SeznamPolozkaObrazek(int32_t k) const {
    return slovicko->SeznamPolozkaObrazek(static_cast<int16_t>(k));
}

QString SlovickaVPrehledu::Polozka::ID() const {
    return slovicko->ID();
}
