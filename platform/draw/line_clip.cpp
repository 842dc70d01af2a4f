// Segment clipping for draw_line. The slopes and the entry coordinates are 64-bit floats formed in
// extended precision; an entry coordinate is rounded through a 32-bit float to the nearest
// integer, ties to even, so the clipped ends match the pixels the unclipped line would set.
#include "platform/draw/line_clip.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace platform::draw_detail {
namespace {

// numerator / |divisor| as a 64-bit float; a zero divisor gives an infinity of the numerator's
// sign (the numerator is then nonzero, as the two points differ).
double slope(int64_t numerator, int64_t divisor) {
  const int64_t magnitude = divisor < 0 ? -divisor : divisor;
  if (magnitude == 0) {
    return numerator < 0 ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
  }
  return static_cast<double>(static_cast<long double>(numerator) /
                             static_cast<long double>(magnitude));
}

// start + distance * rate, formed in extended precision and kept as a 64-bit float.
double advance(int64_t start, int64_t distance, double rate) {
  return static_cast<double>(static_cast<long double>(start) +
                             static_cast<long double>(distance) * static_cast<long double>(rate));
}

// An entry coordinate lies inside the rectangle, so the int32 rounding of line end points holds it.
int64_t round_through_float(double value) {
  return round_to_int32_even(static_cast<float>(value));
}

bool in_range(double value, int64_t low, int64_t high) {
  return value >= static_cast<double>(low) && value <= static_cast<double>(high);
}

// Moves (x, y), which lies outside rect, to where the segment towards the other end enters rect.
// mx is the other end's x change per unit of |y| change, my its y change per unit of |x| change.
// The four edges are tried in a fixed order; false when none is crossed inside the rectangle.
bool move_into(int64_t& x, int64_t& y, double mx, double my, const ClipRect& rect) {
  if (x > rect.right && mx < 0) {
    const double t = advance(y, x - rect.right, my);
    if (in_range(t, rect.top, rect.bottom)) {
      x = rect.right;
      y = round_through_float(t);
      return true;
    }
  }
  if (x < rect.left && mx > 0) {
    const double t = advance(y, rect.left - x, my);
    if (in_range(t, rect.top, rect.bottom)) {
      x = rect.left;
      y = round_through_float(t);
      return true;
    }
  }
  if (y < rect.top && my > 0) {
    const double u = advance(x, rect.top - y, mx);
    if (in_range(u, rect.left, rect.right)) {
      x = round_through_float(u);
      y = rect.top;
      return true;
    }
  }
  if (y > rect.bottom && my < 0) {
    const double u = advance(x, y - rect.bottom, mx);
    if (in_range(u, rect.left, rect.right)) {
      x = round_through_float(u);
      y = rect.bottom;
      return true;
    }
  }
  return false;
}

bool both_beyond_one_edge(const Segment& s, const ClipRect& rect) {
  return (s.x1 < rect.left && s.x2 < rect.left) || (s.x1 > rect.right && s.x2 > rect.right) ||
         (s.y1 < rect.top && s.y2 < rect.top) || (s.y1 > rect.bottom && s.y2 > rect.bottom);
}

}  // namespace

ClipResult clip_segment(Segment& s, const ClipRect& rect) {
  ClipResult result;
  const bool same_point = s.x1 == s.x2 && s.y1 == s.y2;
  if (rect.contains(s.x1, s.y1)) {
    if (same_point) {
      result.visible = true;
      return result;
    }
  } else {
    if (same_point || both_beyond_one_edge(s, rect)) return result;
    const int64_t old_x = s.x1, old_y = s.y1;
    if (!move_into(s.x1, s.y1, slope(s.x2 - s.x1, s.y2 - s.y1), slope(s.y2 - s.y1, s.x2 - s.x1),
                   rect)) {
      return result;
    }
    result.skip_count = std::max(std::abs(s.x1 - old_x), std::abs(s.y1 - old_y));
  }
  if (!rect.contains(s.x2, s.y2) && !move_into(s.x2, s.y2, slope(s.x1 - s.x2, s.y1 - s.y2),
                                               slope(s.y1 - s.y2, s.x1 - s.x2), rect)) {
    return result;
  }
  result.visible = true;
  return result;
}

}  // namespace platform::draw_detail
