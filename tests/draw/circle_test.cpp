// Circles pixel for pixel with the default aspect: the shapes of the radii the program draws,
// centre rounding, skipping of circles outside the view port and clipping of their pixels.
#include <limits>
#include <string>

#include "draw_fixture.h"
#include "platform/core/runtime_errors.h"

namespace draw_testing {
namespace {

// The pictures stand one row per line.
// clang-format off
std::vector<PixelCase> circle_cases() {
  return {
      {"RadiusOne", Circle{100, 100, 1},
       picture(99, 99, {".#.",
                        "#.#",
                        ".#."})},
      {"RadiusThree", Circle{100, 100, 3},
       picture(97, 98, {"..###..",
                        ".#...#.",
                        "#.....#",
                        ".#...#.",
                        "..###.."})},
      {"RadiusFive", Circle{100, 100, 5},
       picture(95, 96, {"....###....",
                        "..##...##..",
                        ".#.......#.",
                        "#.........#",
                        "#.........#",
                        "#.........#",
                        ".#.......#.",
                        "..##...##..",
                        "....###...."})},
      // Centres round half away from zero: 2.5 -> 3.
      {"CentreHalfRoundsUp", Circle{2.5, 100, 1},
       picture(2, 99, {".#.",
                       "#.#",
                       ".#."})},
      // -2.5 -> -3: only the right-hand side of the radius 5 shape, x >= 0, is on the screen.
      {"CentreHalfRoundsDownAndClips", Circle{-2.5, 100, 5},
       picture(0, 97, {"#..",
                       ".#.",
                       "..#",
                       "..#",
                       "..#",
                       ".#.",
                       "#.."})},
      {"SkippedWhollyLeft", Circle{-10, 340, 5}, {}},
      // Drawn: 0 > -4 + 5 + 0.5 is false. Its pixels with x < 0 are left out.
      {"PartlyLeftIsClipped", Circle{-4, 340, 5},
       picture(0, 338, {"#.",
                        ".#",
                        ".#",
                        ".#",
                        "#."})},
  };
}
// clang-format on

INSTANTIATE_TEST_SUITE_P(Circles, ShapePixels, ::testing::ValuesIn(circle_cases()), CaseName{});

TEST_F(DrawTest, CircleInAViewPortIsOffsetAndClippedPixelByPixel) {
  set_view(ViewCorners{50, 50, 150, 150});
  draw(Circle{0, 0, 3});  // centre (50, 50) on the screen
  EXPECT_EQ(lit_pixels(), picture(50, 50,
                                  {"...#",  //
                                   "..#.",  //
                                   "##.."}));
  EXPECT_EQ(platform::screen().graphics_cursor.x, 0.0f);  // the centre as passed
}

TEST_F(DrawTest, CircleColourIsStoredModuloSixteenAndLeavesTheForeground) {
  draw(Circle{100, 100, 1, 18});
  EXPECT_EQ(platform::screen().pixel(101, 100), 2);
  draw(Circle{200, 100, 1, 12});
  EXPECT_EQ(platform::screen().pixel(201, 100), 12);
  EXPECT_EQ(platform::screen().foreground, 15u);
  draw(Circle{300, 100, 1});
  EXPECT_EQ(platform::screen().pixel(301, 100), 15);
}

TEST_F(DrawTest, CircleMovesTheGraphicsCursorToItsCentre) {
  draw(Circle{12.25, -7.5, 3});
  EXPECT_EQ(platform::screen().graphics_cursor.x, 12.25f);
  EXPECT_EQ(platform::screen().graphics_cursor.y, -7.5f);
}

// Such a circle has no pixel to set on the screen; the walk of its quadrant (billions of points
// for the huge radius) is not even started.
TEST_F(DrawTest, CircleWithANonFiniteOrHugeRadiusOrCentreDrawsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  draw(Circle{nan, 100, 3});
  draw(Circle{100, nan, 3});
  draw(Circle{100, 100, nan});
  draw(Circle{100, 100, inf});
  draw(Circle{100, 100, 1e12});
  EXPECT_EQ(lit_pixels(), Pixels{});
  EXPECT_EQ(platform::layer_state.pending_error.load(), 0);
}

}  // namespace
}  // namespace draw_testing
