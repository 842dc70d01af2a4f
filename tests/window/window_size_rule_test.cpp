// A size the user gives the window is brought back to the screen's aspect ratio keeping the side
// that changed more (the height on a tie) and kept within the display.
#include "platform/window/window_size_rule.h"

#include <gtest/gtest.h>

namespace {

using platform::window::Size;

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

}  // namespace
