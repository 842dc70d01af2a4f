// Lines pixel for pixel: rounding of end points and of the minor coordinate, both stepping
// directions, line styles, and clipping that keeps the style phase of the unclipped line.
#include <limits>
#include <string>

#include "draw_fixture.h"
#include "platform/core/runtime_errors.h"

namespace draw_testing {
namespace {

// The pixels with x + y = sum and x, y >= 0.
Pixels anti_diagonal(int32_t sum) {
  Pixels pixels;
  for (int32_t x = 0; x <= sum; ++x) pixels.push_back({x, sum - x});
  return sorted(pixels);
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The pictures stand one row per line.
// clang-format off
std::vector<PixelCase> line_cases() {
  return {
      {"ShallowRising", Segment{0, 0, 10, 3},
       picture(0, 0, {"##.........",
                      "..###......",
                      ".....####..",
                      ".........##"})},
      {"ShallowRunningLeft", Segment{10, 0, 0, 3},
       picture(0, 0, {".........##",
                      "......###..",
                      "..####.....",
                      "##........."})},
      {"Steep", Segment{0, 0, 3, 10},
       picture(0, 0, {"#...",
                      "#...",
                      ".#..",
                      ".#..",
                      ".#..",
                      "..#.",
                      "..#.",
                      "..#.",
                      "..#.",
                      "...#",
                      "...#"})},
      {"DiagonalStepsAlongY", Segment{0, 0, 4, 4},
       sorted({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}})},
      // The minor coordinate 0.5 rounds away from zero.
      {"HalfRoundsUp", Segment{0, 0, 4, 1}, sorted({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}})},
      {"BackwardsBothWays", Segment{10, 5, 6, 4},
       sorted({{10, 5}, {9, 5}, {8, 5}, {7, 4}, {6, 4}})},
      // End points round half to even: (2.5, 0.5)-(7.5, 1.5) is (2, 0)-(8, 2).
      {"EndPointsRoundToEven", Segment{2.5f, 0.5f, 7.5f, 1.5f},
       sorted({{2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 2}})},
      {"DottedUpwards", Segment{45, 18, 45, 0, {}, 0x8888},
       sorted({{45, 18}, {45, 14}, {45, 10}, {45, 6}, {45, 2}})},
      {"Dashed", Segment{0, 0, 20, 0, {}, 0xFF00}, joined({row_run(0, 0, 7), row_run(0, 16, 20)})},
      {"DashDotted", Segment{0, 0, 0, 20, {}, 0xFF99},
       joined({column_run(0, 0, 8), column_run(0, 11, 12), column_run(0, 15, 20)})},
      // The first point moves 10 pixels to x = 0: the dash the unclipped line has at x 6..13.
      {"ClippedFirstPointKeepsDashPhase", Segment{-10, 5, 20, 5, {}, 0xFF00}, row_run(5, 6, 13)},
      {"ClippedFirstPointRoundsEntry", Segment{-6, 0, 6, 4},
       sorted({{0, 2}, {1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 4}})},
      // Clipping the second point leaves the phase alone: dashes at x mod 16 < 8 up to 639.
      {"ClippedSecondPointKeepsPhase", Segment{600, 9, 700, 9, {}, 0xFF00},
       joined({row_run(9, 600, 607), row_run(9, 616, 623), row_run(9, 632, 639)})},
      // A 45-degree line across the screen, clipped at both ends to x + y = 349.
      {"ClippedAtBothEnds", Segment{-5, 354, 644, -295}, anti_diagonal(349)},
      {"SinglePoint", Segment{3, 3, 3, 3}, {{3, 3}}},
      {"WhollyLeftOfScreen", Segment{-5, 0, -1, 3}, {}},
      // The minor coordinate is a 32-bit float sum: at x = 9 it is 1.4999999, not the exact
      // 1.5, so the step up to y = 2 comes one pixel later than exact arithmetic would put it.
      {"FloatAccumulatorFallsShortOfTheTie", Segment{0, 0, 12, 2},
       joined({row_run(0, 0, 2), row_run(1, 3, 9), row_run(2, 10, 12)})},
      // The same along y: at y = 6 the sum of 7/12 is just below 3.5.
      {"FloatAccumulatorAlongY", Segment{0, 0, 7, 12},
       picture(0, 0, {"#.......",
                      ".#......",
                      ".#......",
                      "..#.....",
                      "..#.....",
                      "...#....",
                      "...#....",
                      "....#...",
                      ".....#..",
                      ".....#..",
                      "......#.",
                      "......#.",
                      ".......#"})},
      // A coordinate that is not finite, even +infinity, becomes -2147483648: the line comes in
      // from far left.
      {"InfinityBecomesInt32Min", Segment{kInfinity, 5, 10, 5}, row_run(5, 0, 10)},
  };
}
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lines, ShapePixels, ::testing::ValuesIn(line_cases()), CaseName{});

TEST_F(DrawTest, LineKeepsItsStylePhaseInsideAViewPort) {
  // The view port's offset moves (-20, 5)-(30, 5) to (-10, 15)-(40, 15); the first point moves
  // 20 pixels to x = 10, where the unclipped line is 20 pixels into its pattern.
  set_view(ViewCorners{10, 10, 20, 20});
  draw(Segment{-20, 5, 30, 5, {}, 0xFF00});
  // Pattern positions 20..30 are x 10..20; positions 16..23 are the dash: x 10..13.
  EXPECT_EQ(lit_pixels(), row_run(15, 10, 13));
}

TEST_F(DrawTest, LineColourIsStoredModuloSixteenAndLeavesTheForeground) {
  draw(Segment{0, 0, 3, 0, 18});
  EXPECT_EQ(platform::screen().pixel(0, 0), 2);
  EXPECT_EQ(platform::screen().pixel(3, 0), 2);
  draw(Segment{0, 1, 3, 1, 12});
  EXPECT_EQ(platform::screen().pixel(1, 1), 12);
  EXPECT_EQ(platform::screen().foreground, 15u);
  set_color(Colours{3});
  draw(Segment{0, 2, 3, 2});
  EXPECT_EQ(platform::screen().pixel(2, 2), 3);
}

TEST_F(DrawTest, LineMovesTheGraphicsCursorToTheSecondPointAsPassed) {
  draw(Segment{1, 1, 700.25f, -3.5f});
  EXPECT_EQ(platform::screen().graphics_cursor.x, 700.25f);
  EXPECT_EQ(platform::screen().graphics_cursor.y, -3.5f);
}

TEST_F(DrawTest, EachDrawnShapeMarksTheScreenChangedOnce) {
  platform::Screen& s = platform::screen();
  uint64_t before = s.change_count();
  draw(Segment{0, 0, 100, 40});
  EXPECT_EQ(s.change_count(), before + 1);
  before = s.change_count();
  draw(Segment{-5, 0, -1, 3});  // nothing to draw
  EXPECT_EQ(s.change_count(), before);
  draw(Circle{100, 100, 5});
  EXPECT_EQ(s.change_count(), before + 1);
}

TEST(LineOnTextScreen, RaisesIllegalFunctionCall) {
  testing_support::LayerFixture layer;  // the start-up text screen
  draw(Segment{0, 0, 5, 5});
  EXPECT_EQ(platform::layer_state.pending_error.load(), platform::kIllegalFunctionCall);
  EXPECT_EQ(platform::screen().pixel(0, 0), 0);
}

}  // namespace
}  // namespace draw_testing
