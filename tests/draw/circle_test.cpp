// Circles pixel for pixel with the default aspect: the shapes of the radii the program draws,
// centre rounding, skipping of circles outside the view port and clipping of their pixels.
#include <limits>
#include <string>

#include "draw_fixture.h"
#include "platform/core/runtime_errors.h"

namespace draw_testing {
namespace {

struct CircleCase {
  std::string name;
  double x, y, radius;
  Pixels expected;
  friend void PrintTo(const CircleCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<CircleCase> circle_cases() {
  return {
      {"RadiusOne", 100, 100, 1,
       picture(99, 99,
               {".#.",  //
                "#.#", ".#."})},
      {"RadiusThree", 100, 100, 3,
       picture(97, 98,
               {"..###..",  //
                ".#...#.", "#.....#", ".#...#.", "..###.."})},
      {"RadiusFive", 100, 100, 5,
       picture(95, 96,
               {"....###....",  //
                "..##...##..", ".#.......#.", "#.........#", "#.........#", "#.........#",
                ".#.......#.", "..##...##..", "....###...."})},
      // Centres round half away from zero: 2.5 -> 3.
      {"CentreHalfRoundsUp", 2.5, 100, 1,
       picture(2, 99,
               {".#.",  //
                "#.#", ".#."})},
      // -2.5 -> -3: only the right-hand side of the radius 5 shape, x >= 0, is on the screen.
      {"CentreHalfRoundsDownAndClips", -2.5, 100, 5,
       picture(0, 97,
               {"#..",  //
                ".#.", "..#", "..#", "..#", ".#.", "#.."})},
      {"SkippedWhollyLeft", -10, 340, 5, {}},
      // Drawn: 0 > -4 + 5 + 0.5 is false. Its pixels with x < 0 are left out.
      {"PartlyLeftIsClipped", -4, 340, 5,
       picture(0, 338,
               {"#.",  //
                ".#", ".#", ".#", "#."})},
  };
}

class CirclePixels : public DrawTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CirclePixels, SetsExactlyThesePixels) {
  const CircleCase& c = GetParam();
  circle(c.x, c.y, c.radius);
  EXPECT_EQ(lit_pixels(), c.expected);
  EXPECT_EQ(platform::pending_error.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Circles, CirclePixels, ::testing::ValuesIn(circle_cases()),
                         [](const auto& case_info) { return case_info.param.name; });

TEST_F(DrawTest, CircleInAViewPortIsOffsetAndClippedPixelByPixel) {
  view(50, 50, 150, 150);
  circle(0, 0, 3);  // centre (50, 50) on the screen
  EXPECT_EQ(lit_pixels(), picture(50, 50,
                                  {"...#",  //
                                   "..#.", "##.."}));
  EXPECT_EQ(platform::screen().graphics_cursor.x, 0.0f);  // the centre as passed
}

TEST_F(DrawTest, CircleColourIsStoredModuloSixteenAndLeavesTheForeground) {
  circle(100, 100, 1, 18);
  EXPECT_EQ(platform::screen().pixel(101, 100), 2);
  circle(200, 100, 1, 12);
  EXPECT_EQ(platform::screen().pixel(201, 100), 12);
  EXPECT_EQ(platform::screen().foreground, 15u);
  circle(300, 100, 1);
  EXPECT_EQ(platform::screen().pixel(301, 100), 15);
}

TEST_F(DrawTest, CircleMovesTheGraphicsCursorToItsCentre) {
  circle(12.25, -7.5, 3);
  EXPECT_EQ(platform::screen().graphics_cursor.x, 12.25f);
  EXPECT_EQ(platform::screen().graphics_cursor.y, -7.5f);
}

// Such a circle has no pixel to set on the screen; the walk of its quadrant (billions of points
// for the huge radius) is not even started.
TEST_F(DrawTest, CircleWithANonFiniteOrHugeRadiusOrCentreDrawsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  circle(nan, 100, 3);
  circle(100, nan, 3);
  circle(100, 100, nan);
  circle(100, 100, inf);
  circle(100, 100, 1e12);
  EXPECT_EQ(lit_pixels(), Pixels{});
  EXPECT_EQ(platform::pending_error.load(), 0);
}

}  // namespace
}  // namespace draw_testing
