// While an error of the statement is pending every drawing operation but set_resize_mode does
// nothing at all; the window title and the resize mode reach the window settings.
#include <string>

#include "draw_fixture.h"
#include "platform/core/runtime_errors.h"
#include "platform/core/window_settings.h"

namespace draw_testing {
namespace {

class HeldByPendingError : public DrawTest, public ::testing::WithParamInterface<NamedCall> {
 protected:
  // Every field checked later is given a known value here before the error is posted: a view, lit
  // pixels, a graphics cursor at x 20 (the second point as passed), and no window title.
  HeldByPendingError() {
    set_view(ViewCorners{10, 10, 300, 200});
    draw(Segment{10, 10, 20, 20});  // something for clear_screen to erase
    // With no title stored, any store made by the call under test shows up as a non-null title.
    platform::layer_state.window_title.store(nullptr);
  }
};

TEST_P(HeldByPendingError, ChangesNothing) {
  // The error is posted after the fixture, so that the fixture's own calls take effect.
  platform::post_runtime_error(platform::kSubscriptOutOfRange);
  const Pixels pixels_before = lit_pixels();
  const platform::Screen& s = platform::screen();
  const uint64_t changes_before = s.change_count();

  GetParam().run();

  // The first error stays. Even the out-of-range cases, which would otherwise post
  // kIllegalFunctionCall, neither clear it nor replace it.
  EXPECT_EQ(platform::layer_state.pending_error.load(), platform::kSubscriptOutOfRange);
  EXPECT_EQ(lit_pixels(), pixels_before);
  // An unchanged change count means the call did not mark the screen changed, not merely that it
  // lit no new pixels.
  EXPECT_EQ(s.change_count(), changes_before);
  EXPECT_EQ(s.kind, platform::ScreenKind::kGraphics);
  EXPECT_EQ(s.foreground, 15u);
  EXPECT_EQ(s.palette_entry(0), 0u);
  EXPECT_EQ(s.view.left, 10);
  EXPECT_EQ(s.view.right, 300);
  EXPECT_EQ(s.graphics_cursor.x, 20.0f);
  EXPECT_EQ(s.text_cursor.row, 1);
  EXPECT_EQ(s.text_cursor.column, 1);
  EXPECT_EQ(platform::layer_state.window_title.load(), nullptr);
}

// The table holds both valid and out-of-range arguments, so that it checks the pending error is
// tested before any argument check.
INSTANTIATE_TEST_SUITE_P(
    Operations, HeldByPendingError,
    ::testing::Values(NamedCall{"SetScreen", [] { platform::set_screen(platform::ScreenMode{9}); }},
                      NamedCall{"SetColor",
                                [] {
                                  set_color(Colours{3, 8});
                                }},
                      NamedCall{"SetColorOutOfRange",
                                [] {
                                  set_color(Colours{16, 8});
                                }},
                      NamedCall{"DrawLine",
                                [] {
                                  draw(Segment{0, 0, 100, 100});
                                }},
                      NamedCall{"DrawStyledLine",
                                [] {
                                  draw(Segment{0, 0, 100, 100, {}, 0xFF00});
                                }},
                      NamedCall{"DrawCircle",
                                [] {
                                  draw(Circle{100, 100, 5, 12});
                                }},
                      NamedCall{"SetView",
                                [] {
                                  set_view(ViewCorners{0, 0, 639, 349});
                                }},
                      NamedCall{"SetViewOutOfRange",
                                [] {
                                  set_view(ViewCorners{0, 0, 640, 349});
                                }},
                      NamedCall{"ClearScreen", [] { clear_screen(); }},
                      NamedCall{"SetWindowTitle", [] { platform::set_window_title("title"); }}),
    CaseName{});

// Scaling starts at kNone. A second argument of 2 gives kSmooth and 1 gives kStretch, while 3 is
// unknown and leaves kStretch, all with kIllegalFunctionCall pending.
TEST_F(DrawTest, ResizeModeIsSetEvenWhileAnErrorIsPending) {
  platform::layer_state.scaling.store(platform::Scaling::kNone);
  platform::post_runtime_error(platform::kIllegalFunctionCall);
  platform::set_resize_mode(0, 2);
  EXPECT_EQ(platform::layer_state.scaling.load(), platform::Scaling::kSmooth);
  platform::set_resize_mode(2, 1);
  EXPECT_EQ(platform::layer_state.scaling.load(), platform::Scaling::kStretch);
  platform::set_resize_mode(1, 3);
  EXPECT_EQ(platform::layer_state.scaling.load(), platform::Scaling::kStretch)
      << "an unknown scaling leaves it as it was";
}

TEST_F(DrawTest, WindowTitleIsKeptAsACopy) {
  // The local string is changed after the call; the stored title keeps the old text, which shows
  // set_window_title keeps its own copy.
  std::string text = "SCHEMES: WAVE, SINGLE LAYER, SHORT PITCH WINDING";
  platform::set_window_title(text);
  text[0] = 'x';
  const auto title = platform::layer_state.window_title.load();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(*title, "SCHEMES: WAVE, SINGLE LAYER, SHORT PITCH WINDING");
}

}  // namespace
}  // namespace draw_testing
