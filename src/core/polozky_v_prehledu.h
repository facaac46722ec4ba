// A collection of model objects as a list view reads it: the collection counts its objects and gives each
// by index, and a subclass says what text each object shows in a cell. The row handed out is one object
// reused for every call, valid until the next one, as the list view expects.
#pragma once

#include "core/list_source.h"

namespace core {

template <class Kolekce, class Prvek> class PolozkyVPrehledu : public ListSource {
public:
    explicit PolozkyVPrehledu(const Kolekce& kolekce) : m_kolekce(kolekce) { m_polozka.zdroj = this; }
    // The row points back at its source, so a source is never copied.
    PolozkyVPrehledu(const PolozkyVPrehledu&) = delete;
    PolozkyVPrehledu& operator=(const PolozkyVPrehledu&) = delete;

    int32_t Count() const override { return m_kolekce.Count(); }
    const ListItem* Item(int32_t i) const override {
        Prvek* prvek = i >= 0 && i < Count() ? m_kolekce.Item(i) : nullptr;
        if (!prvek)
            return nullptr;
        m_polozka.prvek = prvek;
        return &m_polozka;
    }

protected:
    // Text cell k of the object, as its class numbers its cells.
    virtual QString Bunka(Prvek& prvek, int32_t k) const = 0;

private:
    struct Polozka final : ListItem {
        QString SeznamPolozka(int32_t k) const override { return zdroj->Bunka(*prvek, k); }
        QString ID() const override { return QString::number(prvek->ID()); }
        const PolozkyVPrehledu* zdroj = nullptr;
        Prvek* prvek = nullptr;
    };

    const Kolekce& m_kolekce;
    mutable Polozka m_polozka;
};

} // namespace core
