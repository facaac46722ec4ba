/*
 * Plain functions without state: delkaJezdce gives the length that meritko needs, and its scale
 * feeds poloha and hodnotaTazeni.
 */
#include "ui/controls/srol_geometry.h"

#include "platform/numerics.h"

namespace srol_geometry {

// On a track of 3000 with range 0 to 90 and page 10, 100 parts of 30 give a thumb of 300.
float delkaJezdce(float vyskaDrahy, int32_t min, int32_t max, int32_t largeChange) {
    const int32_t dilky = max + largeChange - min;
    if (dilky <= 0)
        return kNejmensiJezdec;
    const float dilek = vyskaDrahy / static_cast<float>(dilky);
    const float delka = static_cast<float>(largeChange) * dilek;
    return delka < kNejmensiJezdec ? kNejmensiJezdec : delka;
}

std::optional<float> meritko(float vyskaDrahy, float delkaJezdce, int32_t min, int32_t max) {
    if (max <= min || vyskaDrahy <= delkaJezdce)
        return std::nullopt;
    // For that track (3000 − 300) / 90 = 30, so value 90 puts the thumb's bottom at 3000.
    return (vyskaDrahy - delkaJezdce) / static_cast<float>(max - min);
}

Jezdec poloha(float meritko, float delkaJezdce, int32_t value) {
    const float horni = meritko * static_cast<float>(value);
    return {horni, horni + delkaJezdce};
}

int32_t hodnotaTazeni(int32_t pocatecniHodnota, float pocatecniY, float y, float meritko, int32_t min,
                      int32_t max) {
    // Dragging from 1000 to 1300 at scale 30 turns 50 into 60.
    const float v = static_cast<float>(pocatecniHodnota) - (pocatecniY - y) / meritko;
    if (v > static_cast<float>(max))
        return max;
    if (v < static_cast<float>(min))
        return min;
    return static_cast<int32_t>(platform::roundHalfEven(v));
}

} // namespace srol_geometry
