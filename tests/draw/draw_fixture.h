// A fresh layer switched to the 640 x 350 mode, and helpers that read back which pixels are lit
// and build expected pixel sets from coordinates, runs and small ASCII pictures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/core/screen.h"
#include "platform/draw/drawing.h"
#include "support/test_host.h"

namespace draw_testing {

struct Pixel {
  int32_t x, y;
  auto operator<=>(const Pixel&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << '(' << p.x << ',' << p.y << ')';
}
using Pixels = std::vector<Pixel>;

inline Pixels sorted(Pixels pixels) {
  std::sort(pixels.begin(), pixels.end());
  return pixels;
}

// Every pixel that is not index 0, ordered by x then y.
inline Pixels lit_pixels() {
  Pixels lit;
  const platform::Screen& s = platform::screen();
  for (int32_t x = 0; x < s.width(); ++x) {
    for (int32_t y = 0; y < s.height(); ++y) {
      if (s.pixel(x, y) != 0) lit.push_back({x, y});
    }
  }
  return lit;
}

// The pixels x = from..to of row y, or y = from..to of column x.
inline Pixels row_run(int32_t y, int32_t from, int32_t to) {
  Pixels run;
  for (int32_t x = from; x <= to; ++x) run.push_back({x, y});
  return run;
}
inline Pixels column_run(int32_t x, int32_t from, int32_t to) {
  Pixels run;
  for (int32_t y = from; y <= to; ++y) run.push_back({x, y});
  return run;
}
inline Pixels joined(std::initializer_list<Pixels> parts) {
  Pixels all;
  for (const Pixels& part : parts) all.insert(all.end(), part.begin(), part.end());
  return sorted(all);
}

// '#' in the picture marks a lit pixel; the top-left character sits at (left, top).
inline Pixels picture(int32_t left, int32_t top, std::initializer_list<std::string_view> rows) {
  Pixels lit;
  int32_t y = top;
  for (std::string_view row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i] == '#') lit.push_back({left + static_cast<int32_t>(i), y});
    }
    ++y;
  }
  return sorted(lit);
}

class DrawTest : public ::testing::Test {
 protected:
  DrawTest() { platform::set_screen(9, 0, 0, 0, platform::kScreenMode); }
  testing_support::LayerFixture layer;
};

// The argument forms the program uses.
inline void line(float x1, float y1, float x2, float y2) {
  platform::draw_line(x1, y1, x2, y2, 0, platform::kPlainLine, 0, platform::kLineFirstPoint);
}
inline void line(float x1, float y1, float x2, float y2, uint32_t colour) {
  platform::draw_line(x1, y1, x2, y2, colour, platform::kPlainLine, 0,
                      platform::kLineFirstPoint | platform::kLineColour);
}
inline void styled_line(float x1, float y1, float x2, float y2, uint16_t style) {
  platform::draw_line(x1, y1, x2, y2, 0, platform::kPlainLine, style,
                      platform::kLineFirstPoint | platform::kLineStyle);
}
inline void circle(double x, double y, double radius) {
  platform::draw_circle(x, y, radius, 0, 0, 0, 0, 0);
}
inline void circle(double x, double y, double radius, uint32_t colour) {
  platform::draw_circle(x, y, radius, colour, 0, 0, 0, platform::kCircleColour);
}
inline void view(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  platform::set_view(x1, y1, x2, y2, 0, 0, platform::kViewCorners);
}
inline void colours(uint32_t foreground, uint32_t background) {
  platform::set_color(foreground, background, 0,
                      platform::kColorForeground | platform::kColorBackground);
}
inline void foreground_only(uint32_t foreground) {
  platform::set_color(foreground, 0, 0, platform::kColorForeground);
}
inline void clear() {
  platform::clear_screen(0, 0, 0);
}

}  // namespace draw_testing
