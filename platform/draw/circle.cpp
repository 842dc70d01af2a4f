// draw_circle: full circles with the mode's default aspect. One quadrant is walked by rotating a
// unit vector; its points are thinned so that neighbours stay at most one pixel apart, and each
// drawn point sets its four mirror images, clipped to the view port one by one.
#include <bit>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/core/runtime_errors.h"
#include "platform/draw/drawing.h"
#include "platform/draw/pixel_plot.h"

namespace platform {
namespace {

using draw_detail::ClipRect;

// Height-to-width ratio of a circle in the 640 x 350 mode: the double nearest to 35/48, which
// makes circles round on a 4:3 display.
const double kDefaultAspect = std::bit_cast<double>(0x3FE7555555555555ull);

// Beyond this many points per quadrant (a radius of some 40 million pixels) a circle cannot be
// walked in useful time; such a circle is left undrawn instead of stalling the program.
constexpr long double kMostQuadrantPoints = 1L << 26;

struct QuadrantPoint {
  int64_t x, y;
};

void plot_four(Screen& target, const ClipRect& clip, int64_t cx, int64_t cy, QuadrantPoint p,
               uint32_t colour) {
  draw_detail::plot(target, clip, cx + p.x, cy + p.y, colour);
  draw_detail::plot(target, clip, cx - p.x, cy + p.y, colour);
  draw_detail::plot(target, clip, cx - p.x, cy - p.y, colour);
  draw_detail::plot(target, clip, cx + p.x, cy - p.y, colour);
}

// Point of the quadrant for the unit vector (c, s), s <= 0: the y offsets lie above the centre.
QuadrantPoint quadrant_point(double c, double s, double rx, double ry) {
  const long double x = static_cast<long double>(c) * rx + 0.5L;
  const long double y = static_cast<long double>(s) * ry - 0.5L;
  return {static_cast<int64_t>(x), static_cast<int64_t>(y)};
}

bool more_than_one_pixel_apart(QuadrantPoint a, QuadrantPoint b) {
  return std::abs(a.x - b.x) > 1 || std::abs(a.y - b.y) > 1;
}

}  // namespace

void draw_circle(double x, double y, double radius, uint32_t colour, double start_angle,
                 double end_angle, double aspect, uint32_t presence) {
  static_cast<void>(start_angle);
  static_cast<void>(end_angle);
  static_cast<void>(aspect);
  if (error_pending()) return;
  Screen& target = screen();
  // Arcs, other aspects and a relative centre are forms the program never uses; they are refused.
  if (target.kind != ScreenKind::kGraphics ||
      (presence & (kCircleRelativeCentre | kCircleStart | kCircleEnd | kCircleAspect)) != 0) {
    post_runtime_error(kIllegalFunctionCall);
    return;
  }
  target.graphics_cursor = {static_cast<float>(x), static_cast<float>(y)};

  // The right-hand end of the horizontal radius, shifted with the centre, so the radius is what
  // survives of it in 64 bits.
  double edge = static_cast<double>(static_cast<long double>(radius) + x);
  const ViewPort& view = target.view;
  if (view.is_set) {
    x = static_cast<double>(static_cast<long double>(x) + view.origin_x);
    y = static_cast<double>(static_cast<long double>(y) + view.origin_y);
    edge = static_cast<double>(static_cast<long double>(edge) + view.origin_x);
  }
  const double rx = std::fabs(static_cast<double>(static_cast<long double>(edge) - x));
  const double ry = static_cast<double>(static_cast<long double>(rx) * kDefaultAspect);
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(rx)) return;

  const long double lx = x, ly = y;
  if (view.left > lx + rx + 0.5L || view.top > ly + ry + 0.5L || lx - rx - 0.5L > view.right ||
      ly - ry - 0.5L > view.bottom) {
    return;
  }
  const long double quadrant_length =
      static_cast<long double>(2.0 * std::numbers::pi) * rx / 4.0L + 0.5L;
  if (quadrant_length >= kMostQuadrantPoints) return;
  const int64_t points = static_cast<int64_t>(quadrant_length);

  const int64_t cx = draw_detail::round_half_away(lx);
  const int64_t cy = draw_detail::round_half_away(ly);
  const uint32_t circle_colour = (presence & kCircleColour) != 0 ? colour : target.foreground;
  const ClipRect clip = draw_detail::view_rect(view);

  QuadrantPoint drawn = quadrant_point(1.0, 0.0, rx, ry);
  plot_four(target, clip, cx, cy, drawn, circle_colour);
  if (points > 0) {
    const double step = static_cast<double>(static_cast<long double>(std::numbers::pi / 2.0) /
                                            static_cast<long double>(points));
    const long double sin_step = std::sin(step);
    const long double cos_step = std::cos(step);
    double c = 1.0, s = 0.0;
    QuadrantPoint previous = drawn;
    for (int64_t k = 1; k <= points; ++k) {
      const double next_c = static_cast<double>(c * cos_step + s * sin_step);
      const double next_s = static_cast<double>(s * cos_step - c * sin_step);
      c = next_c;
      s = next_s;
      const QuadrantPoint current = quadrant_point(c, s, rx, ry);
      if (more_than_one_pixel_apart(current, drawn)) {
        plot_four(target, clip, cx, cy, previous, circle_colour);
        drawn = previous;
      }
      previous = current;
    }
    plot_four(target, clip, cx, cy, previous, circle_colour);
  }
  target.mark_changed();
}

}  // namespace platform
