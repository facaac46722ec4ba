// What a list view asks of the lists it shows: the number of items and each item (and the next part of a
// list read in parts), and of each item its text cells, its picture cells and its id. Words, lessons, test
// types, groups, users and generic rows answer it, and the word printer reads it too.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace core {

class ListItem {
public:
    virtual ~ListItem() = default;
    // Text cell k, as the item's class numbers its cells.
    virtual QString SeznamPolozka(int32_t k) const = 0;
    // Picture cell k; a null picture for none. Items whose layouts have no picture columns need not answer.
    virtual QImage SeznamPolozkaObrazek(int32_t k) const {
        (void)k;
        return {};
    }
    // The item's id as text; the empty text for items without one (generic rows).
    virtual QString ID() const { return {}; }
};

class ListSource {
public:
    virtual ~ListSource() = default;
    virtual int32_t Count() const = 0;
    // Item i for 0 <= i < Count(), owned by the source and valid until the source changes; null for none.
    virtual const ListItem* Item(int32_t i) const = 0;
    // A source that reads its items in parts adds the next part at the end when the list view reaches it;
    // true when items were added. The items held so far keep their places.
    virtual bool NactiDalsi() const { return false; }
};

} // namespace core
