// The sums of the skinned scroll bar, in twips and in the single precision its drawing has always used:
// the thumb's length and place on the track, and the value that dragging the thumb gives.
#pragma once

#include <cstdint>
#include <optional>

namespace srol_geometry {

inline constexpr float kNejmensiJezdec = 200; // the thumb is never shorter

// The thumb's length on a track of this height for the range and the page step; at least 200 twips.
float delkaJezdce(float vyskaDrahy, int32_t min, int32_t max, int32_t largeChange);

// Twips of track per unit of the value: (track − thumb) / (Max − Min). No scale when the range is empty
// or the thumb fills the track, so there is nothing to move.
std::optional<float> meritko(float vyskaDrahy, float delkaJezdce, int32_t min, int32_t max);

// The thumb's top and bottom at a value.
struct Jezdec {
    float horni;
    float dolni;
};
Jezdec poloha(float meritko, float delkaJezdce, int32_t value);

// The value a drag gives: the start value moved by the pointer's way divided by the scale, held in the
// range, rounded half to even.
int32_t hodnotaTazeni(int32_t pocatecniHodnota, float pocatecniY, float y, float meritko, int32_t min,
                      int32_t max);

} // namespace srol_geometry
