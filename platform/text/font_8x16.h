// The 256 glyphs of the 8 x 16 code page 437 console font, 16 rows of one byte each, the most
// significant bit leftmost. A text cell shows rows 1 to 14.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int32_t kGlyphRows = 16;
inline constexpr int32_t kFirstShownGlyphRow = 1;

extern const std::array<std::array<uint8_t, kGlyphRows>, 256> kFont8x16;

}  // namespace platform
