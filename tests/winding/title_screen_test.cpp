// The title screen as the first input finds it: the window title and smooth scaling, the dark
// blue background, the credit line and the speed hint with their colours, and the three icons
// pixel for pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/screen.h"
#include "platform/core/window_settings.h"
#include "routine_fixture.h"
#include "support/screen_reading.h"

namespace winding_testing {
namespace {

// The icons, x 5 to 55 and y 0 to 19: '#' is a pixel of colour 15, '.' background. The zig-zag,
// the U with its lips holding the circle, and the arch between the dotted lines at x 45 and 55.
constexpr const char* kIcons[] = {
    "...................................................",  // y 0
    ".....#......................................#......",
    "....#.#.................................#..#.#....#",
    "..##...#...............###.......###......#...#....",
    ".#......#................#.......#.......#.....#...",
    "#........#........#......#.......#......#.......#..",  // y 5
    "#........#........#......#.......#......#.......#.#",
    "#........#........#......#.......#......#.......#..",
    "#........#........#......#.......#......#.......#..",
    "#........#........#......#.......#......#.......#..",
    "#........#........#......#.......#......#.......#.#",  // y 10
    "#........#........#......#..###..#......#.......#..",
    "#........#........#......#.#...#.#......#.......#..",
    "#........#........#......##.....##......#.......#..",
    "#........#........#......#.#...#.#......#.......#.#",
    "#........#........#......#..###..#......#.......#..",  // y 15
    "..........#......#.......#.......#.................",
    "...........##...#........#########.................",
    ".............#.#........................#.........#",
    "..............#....................................",  // y 19
};
constexpr int32_t kIconsLeft = 5;
constexpr int32_t kScreenWidth = 640;

class TitleScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::layer_state.window_title.store(nullptr);
    platform::layer_state.scaling.store(platform::Scaling::kNone);
    run_.host.at_first_input = [this] {
      pixels_ = testing_support::screen_pixels();
      credit_line_ = row_text(1, 8, 72);  // columns 1 to 7 hold the icons
      speed_hint_ = row_text(2, 8, 74);
      credit_colour_ = cell_colour(1, 10);
      hint_colour_ = cell_colour(2, 9);
      background_ = platform::screen().palette_entry(0);
    };
    run_.run("24", "4", "5");
  }
  uint8_t pixel(int32_t x, int32_t y) const {
    return pixels_[static_cast<size_t>(y * kScreenWidth + x)];
  }

  RoutineRun run_;
  std::vector<uint8_t> pixels_;
  std::string credit_line_, speed_hint_;
  uint32_t credit_colour_ = 0, hint_colour_ = 0, background_ = 0;
};

TEST_F(TitleScreen, WindowTitleAndScaling) {
  const std::shared_ptr<const std::string> title = platform::layer_state.window_title.load();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(*title, "SCHEMES: WAVE, SINGLE LAYER, SHORT PITCH WINDING");
  EXPECT_EQ(platform::layer_state.scaling.load(), platform::Scaling::kSmooth);
}

TEST_F(TitleScreen, CreditLineAndSpeedHint) {
  EXPECT_EQ(background_, 0x000055u);
  EXPECT_EQ(credit_line_.substr(0, 2), "  ") << "the ninth blank stands in column 9";
  EXPECT_NE(credit_line_[2], ' ');
  EXPECT_NE(credit_line_[63], ' ') << "the credit line ends in column 71";
  EXPECT_EQ(credit_line_[64], ' ');
  EXPECT_EQ(credit_colour_, 3u);
  EXPECT_EQ(speed_hint_, " Change speed: for 2 x speed press (+), for 0,5 x speed press (-)  ")
      << "columns 8 to 73, then a blank column";
  EXPECT_EQ(hint_colour_, 14u);
}

TEST_F(TitleScreen, IconsPixelForPixel) {
  int32_t set = 0;
  for (int32_t y = 0; y < 20; ++y) {
    for (int32_t x = 0; x < 60; ++x) {
      const int32_t column = x - kIconsLeft;
      const bool inside = column >= 0 && column < 51;
      const bool expected = inside && kIcons[y][column] == '#';
      EXPECT_EQ(pixel(x, y), expected ? 15 : 0) << x << "," << y;
      if (expected) ++set;
    }
  }
  EXPECT_EQ(set, 138);
}

}  // namespace
}  // namespace winding_testing
