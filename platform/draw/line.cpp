// draw_line: end points rounded half to even, the view-port offset, clipping, the 16-bit line
// style kept in phase across a clipped first point, and one stepping loop for every slope: the
// major coordinate moves by 1 per pixel and the minor one follows a 32-bit float accumulator.
#include <bit>
#include <cstdlib>

#include "platform/core/runtime_errors.h"
#include "platform/draw/drawing.h"
#include "platform/draw/line_clip.h"
#include "platform/draw/pixel_plot.h"

namespace platform {
namespace {

using draw_detail::ClipRect;
using draw_detail::Segment;

// Sets the pixels of a segment that lies inside clip. pattern is the style word, already rotated
// to the line's phase; it turns left by one before each pixel, whose bit 0 then says "draw".
void step_segment(Screen& target, const ClipRect& clip, const Segment& s, uint32_t colour,
                  uint32_t pattern) {
  const int64_t dx = std::abs(s.x2 - s.x1);
  const int64_t dy = std::abs(s.y2 - s.y1);
  const bool along_x = dx > dy;  // a tie and a single point step along y
  const int64_t major_first = along_x ? s.x1 : s.y1;
  const int64_t major_last = along_x ? s.x2 : s.y2;
  const int64_t minor_first = along_x ? s.y1 : s.x1;
  const int64_t minor_last = along_x ? s.y2 : s.x2;
  const int64_t steps = along_x ? dx : dy;
  const int64_t direction = major_last >= major_first ? 1 : -1;

  float minor = static_cast<float>(minor_first);
  const float increment =
      steps == 0 ? 0.0f
                 : static_cast<float>(static_cast<long double>(minor_last - minor_first) /
                                      static_cast<long double>(steps));
  int64_t major = major_first;
  for (int64_t i = 0; i <= steps; ++i) {
    pattern = std::rotl(pattern, 1);
    if (pattern & 1u) {
      const int64_t rounded = draw_detail::round_half_away(minor);
      draw_detail::plot(target, clip, along_x ? major : rounded, along_x ? rounded : major, colour);
    }
    minor = minor + increment;
    major += direction;
  }
}

}  // namespace

void draw_line(float x1, float y1, float x2, float y2, uint32_t colour, int32_t box_kind,
               uint16_t style, uint32_t presence) {
  if (error_pending()) return;
  Screen& target = screen();
  // Relative points and boxes are forms the program never uses; they are refused, not guessed.
  if (target.kind != ScreenKind::kGraphics || box_kind != kPlainLine ||
      (presence & (kLineFirstRelative | kLineSecondRelative)) != 0) {
    post_runtime_error(kIllegalFunctionCall);
    return;
  }
  if ((presence & kLineFirstPoint) == 0) {
    x1 = target.graphics_cursor.x;
    y1 = target.graphics_cursor.y;
  }
  target.graphics_cursor = {x2, y2};

  const uint32_t line_colour = (presence & kLineColour) != 0 ? colour : target.foreground;
  const uint16_t line_style = (presence & kLineStyle) != 0 ? style : uint16_t{0xFFFF};

  const ViewPort& view = target.view;
  const int64_t offset_x = view.is_set ? view.origin_x : 0;
  const int64_t offset_y = view.is_set ? view.origin_y : 0;
  Segment segment{draw_detail::round_to_int32_even(x1) + offset_x,
                  draw_detail::round_to_int32_even(y1) + offset_y,
                  draw_detail::round_to_int32_even(x2) + offset_x,
                  draw_detail::round_to_int32_even(y2) + offset_y};

  const ClipRect clip = draw_detail::view_rect(view);
  const draw_detail::ClipResult clipped = draw_detail::clip_segment(segment, clip);
  if (!clipped.visible) return;

  const uint32_t pattern =
      std::rotl(uint32_t{line_style} * 0x10001u, static_cast<int>(clipped.skip_count % 16));
  step_segment(target, clip, segment, line_colour, pattern);
  target.mark_changed();
}

}  // namespace platform
