// Words as a list view reads them: any list of words that can say how many it holds and give the word at
// an index (a word collection, a lesson, the running test) becomes a list source. Each item answers with
// the word's own list cells, pictures and id.
#pragma once

#include "core/list_source.h"

#include <cstdint>
#include <functional>

class C_slovicko;
class C_slovicko_kolekce;

class SlovickaVPrehledu final : public core::ListSource {
public:
    using Pocet = std::function<int()>;
    using Slovicko = std::function<C_slovicko*(int)>;

    // Words a list view asks for at a time: more than the rows of a window at its usual size.
    static constexpr int16_t kCastSeznamu = 40;

    SlovickaVPrehledu(Pocet pocet, Slovicko slovicko);
    // A collection loaded by parts (NactiZacatek) gives its next part when the list view asks.
    explicit SlovickaVPrehledu(C_slovicko_kolekce& slovicka);

    int32_t Count() const override;
    const core::ListItem* Item(int32_t i) const override;
    bool NactiDalsi() const override;
    // The word at a list index; none outside the list.
    C_slovicko* SlovickoNa(int32_t i) const;

private:
    struct Polozka final : core::ListItem {
        QString SeznamPolozka(int32_t k) const override;
        QImage SeznamPolozkaObrazek(int32_t k) const override;
        QString ID() const override;
        C_slovicko* slovicko = nullptr;
    };

    Pocet m_pocet;
    Slovicko m_slovicko;
    C_slovicko_kolekce* m_kolekce = nullptr;
    mutable Polozka m_polozka;
};
