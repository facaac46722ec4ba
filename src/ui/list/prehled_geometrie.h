// Where the list view's items lie: item rectangles around the tall current item, the range of items a
// paint visits, how many items fit, and which item a vertical position hits. All lengths are twips; the
// scroll value counts quarter items.
#pragma once

#include <cstdint>

struct PrehledGeometrie {
    float H;   // ordinary item height
    float Hc;  // current item height
    float Sw;  // drawing surface width
    float Sh;  // drawing surface height
    int32_t n; // current index, -1 for none
    int32_t v; // scroll value

    float horni(int32_t i) const;
    float dolni(int32_t i) const;
    // The first item a paint visits: four items above the top one.
    int32_t prvniViditelna() const;
    // True for the first item below the surface, which a paint still visits and then stops.
    bool posledniViditelna(int32_t i) const;
    // Items that fit when one of them is the tall current item.
    int32_t viditelnych() const;
    // The step of Page Up and Page Down.
    int32_t stranka() const;
    // The item at y; Count or more below the last item.
    int32_t zasah(float y) const;
};
