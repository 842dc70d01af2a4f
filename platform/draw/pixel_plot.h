// The one pixel-writing path of lines and circles, the rectangle it clips to, and the rounding
// rules that turn drawing coordinates into pixels.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/screen.h"

namespace platform::draw_detail {

// Inclusive on all four edges, like the view port.
struct ClipRect {
  int64_t left, top, right, bottom;
  bool contains(int64_t x, int64_t y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

inline ClipRect view_rect(const ViewPort& view) {
  return {view.left, view.top, view.right, view.bottom};
}

// Writes colour AND 15 at (x, y) when the pixel lies inside the rectangle. The rectangle never
// reaches beyond the screen, so this check is also what keeps every store in bounds.
inline void plot(Screen& target, const ClipRect& clip, int64_t x, int64_t y, uint32_t colour) {
  if (!clip.contains(x, y)) return;
  target.set_pixel(static_cast<int32_t>(x), static_cast<int32_t>(y), colour);
}

// Nearest int32, ties to even; a value that is not finite or lies outside the int32 range gives
// INT32_MIN, as the processor's own conversion does.
inline int32_t round_to_int32_even(float value) {
  if (!(value >= -2147483648.0f && value < 2147483648.0f)) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(std::nearbyint(value));
}

// Half away from zero: 2.5 -> 3, -2.5 -> -3. The caller keeps the value within int64.
inline int64_t round_half_away(long double value) {
  return static_cast<int64_t>(value < 0 ? value - 0.5L : value + 0.5L);
}
// The same for a 32-bit float, whose sum with 0.5 a double holds exactly (and converts faster
// than an extended value).
inline int64_t round_half_away(float value) {
  const double wide = value;
  return static_cast<int64_t>(wide < 0 ? wide - 0.5 : wide + 0.5);
}

}  // namespace platform::draw_detail
