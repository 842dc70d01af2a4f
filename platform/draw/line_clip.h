// Clipping an integer line segment to an inclusive rectangle, the way the line drawing needs it:
// the first end point moves first and reports how far it moved (the skip count that keeps the
// line style in phase), then the second end point moves.
#pragma once

#include <cstdint>

#include "platform/draw/pixel_plot.h"

namespace platform::draw_detail {

struct Segment {
  int64_t x1, y1, x2, y2;
};

struct ClipResult {
  bool visible = false;
  // 0 when the first point lay inside, else the larger of |dx| and |dy| of its move.
  int64_t skip_count = 0;
};

// Moves the end points of segment into rect; visible is false when nothing of it remains.
ClipResult clip_segment(Segment& segment, const ClipRect& rect);

}  // namespace platform::draw_detail
