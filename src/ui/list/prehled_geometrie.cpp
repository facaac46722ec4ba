/*
 * Converts between item indexes and vertical positions: horni lowers each item after the current
 * one by Hc - H, dolni builds on horni, and zasah takes the same shift off again, so painting and
 * hit testing agree only if both use the same field values.
 */
#include "ui/list/prehled_geometrie.h"

#include "platform/numerics.h"

#include <cmath>

namespace {

int32_t zaokrouhli(float x) {
    return static_cast<int32_t>(platform::roundHalfEven(x));
}

} // namespace

float PrehledGeometrie::horni(int32_t i) const {
    const float posun = i > n ? Hc - H : 0.0F;
    return (static_cast<float>(i) - static_cast<float>(v) / 4) * H + posun;
}

float PrehledGeometrie::dolni(int32_t i) const {
    return horni(i) + (i == n ? Hc : H);
}

int32_t PrehledGeometrie::prvniViditelna() const {
    const int32_t i = zaokrouhli(static_cast<float>(v) / 4 - 4);
    return i < 0 ? 0 : i;
}

bool PrehledGeometrie::posledniViditelna(int32_t i) const {
    return static_cast<float>(i) - static_cast<float>(v) / 4 > Sh / H;
}

int32_t PrehledGeometrie::viditelnych() const {
    return zaokrouhli((Sh - Hc) / H + 1);
}

int32_t PrehledGeometrie::stranka() const {
    return zaokrouhli(Sh / H - 1);
}

int32_t PrehledGeometrie::zasah(float y) const {
    const float nahore = static_cast<float>(v) / 4;
    if (n >= 0 && horni(n) < y && y < dolni(n))
        return n;
    // With H 300, Hc 900, n 2 and v 0, y 1600 would divide to item 5; taking off the extra 600
    // gives item 3.
    if (std::floor(nahore + y / H) > static_cast<float>(n))
        return static_cast<int32_t>(std::floor((y - (Hc - H)) / H + nahore));
    return static_cast<int32_t>(std::floor(y / H + nahore));
}
