// Colours the statistics charts share.
#pragma once

#include <cstdint>

namespace windows {

// Grid lines and axes stay light so the curves stand out; their value labels are a darker grey, readable
// on the white ground.
inline constexpr uint32_t kBarvaMrizky = 0xC0C0C0;
inline constexpr uint32_t kBarvaOsy = 0xE0E0E0;
inline constexpr uint32_t kBarvaPopiskuMrizky = 0x808080;

} // namespace windows
