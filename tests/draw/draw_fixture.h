// A fresh layer switched to the 640 x 350 mode, helpers that read back which pixels are lit and
// build expected pixel sets from coordinates, runs and small ASCII pictures, and the rows of the
// tests' tables of cases.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/screen.h"
#include "platform/draw/drawing_forms.h"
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

// The typed drawing forms the tests draw with.
using platform::Circle;
using platform::clear_screen;
using platform::Colours;
using platform::draw;
using platform::Segment;
using platform::set_color;
using platform::set_view;
using platform::ViewCorners;

class DrawTest : public ::testing::Test {
 protected:
  DrawTest() { platform::set_screen(platform::ScreenMode{9}); }
  testing_support::LayerFixture layer;
};

// Names the instances of a table of cases after each case's `name`.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// A row of a table of drawing calls.
struct NamedCall {
  std::string name;
  std::function<void()> run;
  friend void PrintTo(const NamedCall& c, std::ostream* out) { *out << c.name; }
};

// A row of a pixel table: one shape and exactly the pixels it lights.
struct PixelCase {
  std::string name;
  std::variant<Segment, Circle> shape;
  Pixels expected;
  friend void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }
};

// Tables of shapes, each drawn on a fresh screen; the test lives in shape_pixels_test.cpp and
// each table instantiates it.
class ShapePixels : public DrawTest, public ::testing::WithParamInterface<PixelCase> {};

}  // namespace draw_testing
