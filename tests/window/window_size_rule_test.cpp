// A size the user gives the window is brought back to the screen's aspect ratio keeping the side
// that changed more (the height on a tie); the window never asks twice in a row for one size, and
// full screen keeps whatever size it gets.
#include "platform/window/window_size_rule.h"

#include <gtest/gtest.h>

namespace {

using platform::window::Size;
using platform::window::WindowSizeKeeper;

constexpr Size kScreen{640, 350};

TEST(AspectCorrected, KeepsTheSideThatChangedMore) {
  struct Case {
    int line;
    Size before, after, expected;
  };
  const Case cases[] = {
      {__LINE__, {640, 350}, {800, 350}, {800, 438}},    // 437.5 rounds up
      {__LINE__, {640, 350}, {800, 400}, {800, 438}},    // width moved 160, height 50
      {__LINE__, {640, 350}, {700, 500}, {914, 500}},    // height moved further
      {__LINE__, {640, 350}, {690, 400}, {731, 400}},    // a tie keeps the height
      {__LINE__, {640, 350}, {320, 350}, {320, 175}},    // shrinking works the same way
      {__LINE__, {640, 350}, {1280, 700}, {1280, 700}},  // already in proportion
      {__LINE__, {640, 350}, {2, 300}, {2, 1}},          // a thin window keeps its width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Size result = platform::window::aspect_corrected(c.before, c.after, kScreen);
    EXPECT_EQ(result.width, c.expected.width);
    EXPECT_EQ(result.height, c.expected.height);
  }
}

TEST(WindowSizeKeeper, CorrectsAUserResizeAndAcceptsItsOwnRequest) {
  WindowSizeKeeper keeper({640, 350});
  EXPECT_EQ(keeper.on_reshape({800, 350}, kScreen, false, true), (Size{800, 438}));
  EXPECT_FALSE(keeper.on_reshape({800, 438}, kScreen, false, true));
  EXPECT_EQ(keeper.known(), (Size{800, 438}));
}

TEST(WindowSizeKeeper, NeverAsksTwiceForTheSameSize) {
  WindowSizeKeeper keeper({640, 400});
  ASSERT_EQ(keeper.on_screen_size(kScreen), kScreen);
  // The window system has not given it yet (or refused it): not sent again.
  EXPECT_FALSE(keeper.on_screen_size(kScreen));
  // A size it gave instead is corrected as usual.
  EXPECT_EQ(keeper.on_reshape({640, 360}, kScreen, false, true), (Size{658, 360}));
}

TEST(WindowSizeKeeper, FullScreenAndNoScalingKeepWhateverComes) {
  WindowSizeKeeper keeper({640, 350});
  EXPECT_FALSE(keeper.on_reshape({1024, 768}, kScreen, true, true));
  EXPECT_EQ(keeper.known(), (Size{640, 350}));  // the size to come back to
  EXPECT_FALSE(keeper.on_reshape({640, 350}, kScreen, false, true));
  EXPECT_FALSE(keeper.on_reshape({700, 350}, kScreen, false, false));
}

TEST(WindowSizeKeeper, TakesTheScreensSizeOnAModeChange) {
  WindowSizeKeeper keeper({640, 400});
  EXPECT_EQ(keeper.on_screen_size(kScreen), kScreen);
  EXPECT_FALSE(keeper.on_reshape(kScreen, kScreen, false, true));
  EXPECT_FALSE(keeper.on_screen_size(kScreen));
}

}  // namespace
