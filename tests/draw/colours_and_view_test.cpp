// The mode set, set_color with its palette entry 0, set_view with its checks, and clear_screen of
// a view port and of the whole screen.
#include <string>

#include "draw_fixture.h"
#include "platform/core/runtime_errors.h"

namespace draw_testing {
namespace {

// The loop in ViewPortCornersMustLieOnTheScreen posts an error for each bad set of corners; while
// an error is pending, drawing operations do nothing, so it is cleared before each next set_view
// is judged on its own corners.
void clear_pending_error() {
  platform::layer_state.pending_error.store(0);
}

// The text cursor is moved to (5, 7) first, so that the check for (1, 1) shows the mode set resets
// it. The graphics cursor starts at the screen's centre: 640 / 2 = 320 and 350 / 2 = 175.
TEST(ModeSet, MakesTheBlank640By350ScreenWithItsDefaults) {
  testing_support::LayerFixture layer;
  platform::Screen& s = platform::screen();
  s.text_cursor = {5, 7, true};
  platform::set_screen(platform::ScreenMode{9});
  EXPECT_EQ(platform::layer_state.pending_error.load(), 0);
  EXPECT_EQ(s.kind, platform::ScreenKind::kGraphics);
  EXPECT_EQ(s.width(), 640);
  EXPECT_EQ(s.height(), 350);
  EXPECT_EQ(s.foreground, 15u);
  EXPECT_EQ(s.palette_entry(0), 0x000000u);
  EXPECT_EQ(s.palette_entry(6), 0xAA5500u);
  EXPECT_EQ(s.graphics_cursor.x, 320.0f);
  EXPECT_EQ(s.graphics_cursor.y, 175.0f);
  EXPECT_FALSE(s.view.is_set);
  EXPECT_EQ(s.text_cursor.row, 1);
  EXPECT_EQ(s.text_cursor.column, 1);
  EXPECT_EQ(lit_pixels(), Pixels{});
}

// Mode 12 stands for a mode other than 9; the error is posted and the start-up text screen stays.
TEST(ModeSet, OtherModesRaiseIllegalFunctionCallAndKeepTheTextScreen) {
  testing_support::LayerFixture layer;
  platform::set_screen(platform::ScreenMode{12});
  EXPECT_EQ(platform::layer_state.pending_error.load(), platform::kIllegalFunctionCall);
  EXPECT_EQ(platform::screen().kind, platform::ScreenKind::kText);
}

// Colour 9 is drawn before set_color, so the test can show that background 8 rewrites palette
// entry 0 to 0x000055 instead of repainting pixels: the drawn pixel keeps 9 and an undrawn one
// keeps 0. Passing only a foreground (11) leaves entry 0 as it is.
TEST_F(DrawTest, ForegroundAndBackgroundSetTheColourAndPaletteEntryZero) {
  draw(Segment{0, 0, 5, 0, 9});
  set_color(Colours{3, 8});
  EXPECT_EQ(platform::screen().foreground, 3u);
  EXPECT_EQ(platform::screen().palette_entry(0), 0x000055u);
  EXPECT_EQ(platform::screen().pixel(0, 0), 9);  // drawn pixels keep their index
  EXPECT_EQ(platform::screen().pixel(0, 1), 0);  // the background stays index 0
  set_color(Colours{11});
  EXPECT_EQ(platform::screen().foreground, 11u);
  EXPECT_EQ(platform::screen().palette_entry(0), 0x000055u);
}

// presence is a bit mask of the arguments given; a border counts only when its bit is set.
struct BadColour {
  std::string name;
  uint32_t foreground, background, border, presence;
  friend void PrintTo(const BadColour& c, std::ostream* out) { *out << c.name; }
};

class RejectedColour : public DrawTest, public ::testing::WithParamInterface<BadColour> {};

// Each rejected call keeps both the default foreground 15 and the black palette entry 0.
TEST_P(RejectedColour, RaisesIllegalFunctionCallAndChangesNothing) {
  const BadColour& c = GetParam();
  platform::set_color(c.foreground, c.background, c.border, c.presence);
  EXPECT_EQ(platform::layer_state.pending_error.load(), platform::kIllegalFunctionCall);
  EXPECT_EQ(platform::screen().foreground, 15u);
  EXPECT_EQ(platform::screen().palette_entry(0), 0x000000u);
}

constexpr uint32_t kBoth = platform::kColorForeground | platform::kColorBackground;
// The accepted range is 0..15 for the foreground and 0..63 for the background. 0xFFFFFFFF is a
// negative foreground seen as unsigned, and a border given with its presence bit is refused.
INSTANTIATE_TEST_SUITE_P(
    Colours, RejectedColour,
    ::testing::Values(BadColour{"ForegroundSixteen", 16, 8, 0, kBoth},
                      BadColour{"BackgroundSixtyFour", 15, 64, 0, kBoth},
                      BadColour{"NegativeForeground", 0xFFFFFFFFu, 8, 0, kBoth},
                      BadColour{"BorderGiven", 3, 8, 1, kBoth | platform::kColorBorder}),
    CaseName{});

TEST_F(DrawTest, ViewPortCornersMustLieOnTheScreen) {
  const platform::ViewPort before = platform::screen().view;
  // In each set, one corner lies one step outside the 0..639 by 0..349 screen; the in-range set
  // that follows is accepted.
  for (auto corners : {std::array{0, 30, 640, 349}, std::array{0, 30, 639, 350},
                       std::array{-1, 30, 639, 349}, std::array{0, -1, 639, 349}}) {
    SCOPED_TRACE(testing::PrintToString(corners));
    set_view(ViewCorners{corners[0], corners[1], corners[2], corners[3]});
    EXPECT_EQ(platform::layer_state.pending_error.load(), platform::kIllegalFunctionCall);
    EXPECT_FALSE(platform::screen().view.is_set);
    EXPECT_EQ(platform::screen().view.right, before.right);
    clear_pending_error();
  }
  set_view(ViewCorners{0, 30, 639, 349});
  EXPECT_EQ(platform::layer_state.pending_error.load(), 0);
  EXPECT_TRUE(platform::screen().view.is_set);
}

// The corners are given as right-bottom then left-top; they are sorted, and the origin is the
// top-left corner.
TEST_F(DrawTest, ViewPortCornersInEitherOrderGiveTheSameRectangle) {
  set_view(ViewCorners{52, 349, 0, 30});
  const platform::ViewPort v = platform::screen().view;
  EXPECT_EQ(v.left, 0);
  EXPECT_EQ(v.top, 30);
  EXPECT_EQ(v.right, 52);
  EXPECT_EQ(v.bottom, 349);
  EXPECT_EQ(v.origin_x, 0);
  EXPECT_EQ(v.origin_y, 30);
}

// This is the segment of the ClippedFirstPointRoundsEntry case, and it lights the same seven
// pixels, so a full-screen view adds neither an offset nor extra clipping.
TEST_F(DrawTest, ViewPortOfTheWholeScreenDrawsAsWithoutOne) {
  set_view(ViewCorners{0, 0, 639, 349});
  draw(Segment{-6, 0, 6, 4});
  EXPECT_EQ(lit_pixels(), sorted({{0, 2}, {1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 4}}));
}

// Paints every pixel with index 7, so that clearing shows what it reached.
void paint_screen() {
  for (int32_t y = 0; y < 350; ++y) {
    for (int32_t x = 0; x < 640; ++x) platform::screen().set_pixel(x, y, 7);
  }
}

// The view (0, 30)-(52, 349) touches the left and bottom edges of the screen. Clearing it also
// resets the text cursor to (1, 1), unheld, and puts the graphics cursor at the view's centre in
// view coordinates: (52 - 0 + 1) / 2 = 26.5 and (349 - 30 + 1) / 2 = 160.
TEST_F(DrawTest, ClearingAViewPortFillsExactlyItsRectangle) {
  paint_screen();
  platform::screen().text_cursor = {12, 40, true};
  set_view(ViewCorners{0, 30, 52, 349});
  clear_screen();
  const platform::Screen& s = platform::screen();
  for (int32_t y = 0; y < 350; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      // Only the right and top bounds are tested, because left 0 and bottom 349 are the screen's
      // own edges.
      const bool inside = x <= 52 && y >= 30;
      ASSERT_EQ(s.pixel(x, y), inside ? 0 : 7) << "(" << x << "," << y << ")";
    }
  }
  EXPECT_EQ(s.text_cursor.row, 1);
  EXPECT_EQ(s.text_cursor.column, 1);
  EXPECT_FALSE(s.text_cursor.held);
  EXPECT_EQ(s.graphics_cursor.x, 26.5f);
  EXPECT_EQ(s.graphics_cursor.y, 160.0f);
}

TEST_F(DrawTest, ClearingWithoutAViewPortFillsTheWholeScreen) {
  paint_screen();
  // The cursor is moved away from the centre, so that the check for (320, 175) shows the clear
  // resets it.
  platform::screen().graphics_cursor = {1, 2};
  clear_screen();
  EXPECT_EQ(lit_pixels(), Pixels{});
  EXPECT_EQ(platform::screen().graphics_cursor.x, 320.0f);
  EXPECT_EQ(platform::screen().graphics_cursor.y, 175.0f);
}

}  // namespace
}  // namespace draw_testing
