// The slots of a list of at most N objects in load order, as the word and lesson lists hold them. Adding to
// a full list replaces its last object; emptying only resets the count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <typename T, int Kapacita> class SlotyKolekce {
public:
    int32_t Pocet() const { return m_pocet; }
    // The object at an index from 0 to Pocet - 1; none at any other index.
    T* Polozka(int32_t Index) const {
        return Index >= 0 && Index < m_pocet ? m_sloty[static_cast<size_t>(Index)].get() : nullptr;
    }
    // A new object made of the arguments in the next slot, or in the last one when the list is full.
    template <typename... Argumenty> T& Pridej(Argumenty&&... argumenty) {
        if (m_pocet + 1 >= Kapacita)
            m_pocet = Kapacita - 1;
        if (m_sloty.size() <= static_cast<size_t>(m_pocet))
            m_sloty.resize(static_cast<size_t>(m_pocet) + 1);
        auto& slot = m_sloty[static_cast<size_t>(m_pocet)];
        slot = std::make_unique<T>(std::forward<Argumenty>(argumenty)...);
        ++m_pocet;
        return *slot;
    }
    void Vyprazdni() { m_pocet = 0; }

private:
    std::vector<std::unique_ptr<T>> m_sloty;
    int32_t m_pocet = 0;
};
