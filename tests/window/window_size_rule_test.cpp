// A size the user gives the window is brought back to the screen's aspect ratio keeping the side
// that changed more (the height on a tie) and kept within the display; the window never asks twice
// in a row for one size, and full screen keeps whatever size it gets.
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

TEST(FitWithin, ShrinksToTheDisplayKeepingTheAspect) {
  struct Case {
    int line;
    Size wanted, display, expected;
  };
  const Case cases[] = {
      {__LINE__, {800, 438}, {1024, 768}, {800, 438}},      // fits: unchanged
      {__LINE__, {1024, 560}, {1024, 768}, {1024, 560}},    // exactly as wide as the display
      {__LINE__, {14980, 8192}, {1024, 768}, {1024, 560}},  // too wide
      {__LINE__, {1829, 1000}, {1024, 768}, {1024, 560}},   // too wide and too tall
      {__LINE__, {1097, 600}, {1920, 500}, {914, 500}},     // too tall on a wide display
      {__LINE__, {14980, 8192}, {768, 1024}, {768, 420}},   // a portrait display
      {__LINE__, {14980, 8192}, {0, 0}, {14980, 8192}},     // no display size known
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(platform::window::fit_within(c.wanted, c.display, kScreen), c.expected);
  }
}

TEST(WindowSizeKeeper, NeverAsksForMoreThanTheDisplay) {
  constexpr Size kDisplay{1024, 768};
  struct Case {
    int line;
    Size client, expected;
  };
  const Case cases[] = {
      {__LINE__, {8192, 8192}, {1024, 560}},   // a tie keeps the height: 14980 x 8192 before
      {__LINE__, {32767, 1}, {1024, 560}},     // the width moved further: 32767 x 17919 before
      {__LINE__, {14980, 8192}, {1024, 560}},  // in proportion, but larger than the display
      {__LINE__, {800, 350}, {800, 438}},      // an ordinary resize is unchanged
      {__LINE__, {640, 700}, {1024, 560}},     // the height follows, the width would not fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WindowSizeKeeper keeper({640, 350});
    keeper.set_display(kDisplay);
    EXPECT_EQ(keeper.on_reshape(c.client, kScreen, false, true), c.expected);
  }
}

TEST(WindowSizeKeeper, CorrectsAUserResizeAndAcceptsItsOwnRequest) {
  WindowSizeKeeper keeper({640, 350});
  EXPECT_EQ(keeper.on_reshape({800, 350}, kScreen, false, true), (Size{800, 438}));
  EXPECT_FALSE(keeper.on_reshape({800, 438}, kScreen, false, true));
  EXPECT_EQ(keeper.known(), (Size{800, 438}));
}

// The size our request brought came in only after the user had resized again: it still counts as
// the size before that resize, so the side the user moved further is the one kept.
TEST(WindowSizeKeeper, APassingSizeIsWhatTheNextChangeIsMeasuredFrom) {
  WindowSizeKeeper keeper({800, 438});
  ASSERT_EQ(keeper.on_reshape({800, 500}, kScreen, false, true), (Size{914, 500}));
  keeper.on_passing_size({914, 500});
  EXPECT_EQ(keeper.known(), (Size{914, 500}));
  EXPECT_EQ(keeper.on_reshape({964, 550}, kScreen, false, true), (Size{1006, 550}));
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
