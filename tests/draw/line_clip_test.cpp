// Segment clipping on its own: which end moves where, the skip count of the first end, and the
// segments of which nothing remains.
#include "platform/draw/line_clip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::draw_detail::clip_segment;
using platform::draw_detail::ClipRect;
using platform::draw_detail::Segment;

constexpr ClipRect kScreen{0, 0, 639, 349};

struct ClipCase {
  std::string name;
  Segment in;
  bool visible;
  Segment out;  // when visible
  int64_t skip_count;
  friend void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }
};

const std::vector<ClipCase> kClipCases = {
    {"BothInside", {1, 2, 30, 40}, true, {1, 2, 30, 40}, 0},
    {"FirstLeftOfScreen", {-10, 5, 20, 5}, true, {0, 5, 20, 5}, 10},
    {"FirstBelowScreen", {5, 400, 5, 300}, true, {5, 349, 5, 300}, 51},
    // From above-right the right edge is met above the top, so the top edge takes it.
    {"FirstAboveRightEntersAtTop", {650, -20, 600, 30}, true, {630, 0, 600, 30}, 20},
    {"SecondRightOfScreenLeavesSkipAlone", {600, 9, 700, 9}, true, {600, 9, 639, 9}, 0},
    {"BothClipped", {-5, 354, 644, -295}, true, {0, 349, 349, 0}, 5},
    {"SinglePointInside", {3, 3, 3, 3}, true, {3, 3, 3, 3}, 0},
    {"SinglePointOutside", {-3, 3, -3, 3}, false, {}, 0},
    {"BothLeft", {-5, 0, -1, 3}, false, {}, 0},
    {"BothBelow", {0, 350, 600, 900}, false, {}, 0},
    // Crosses x = -1 .. y = -1 outside the top-left corner without touching the screen.
    {"PassesOutsideCorner", {-10, 8, 8, -10}, false, {}, 0},
};

class ClipSegment : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipSegment, MovesEndsIntoTheRectangle) {
  const ClipCase& c = GetParam();
  Segment s = c.in;
  const auto result = clip_segment(s, kScreen);
  ASSERT_EQ(result.visible, c.visible);
  if (!c.visible) return;
  EXPECT_EQ(s.x1, c.out.x1);
  EXPECT_EQ(s.y1, c.out.y1);
  EXPECT_EQ(s.x2, c.out.x2);
  EXPECT_EQ(s.y2, c.out.y2);
  EXPECT_EQ(result.skip_count, c.skip_count);
}

INSTANTIATE_TEST_SUITE_P(Segments, ClipSegment, ::testing::ValuesIn(kClipCases),
                         [](const auto& case_info) { return case_info.param.name; });

}  // namespace
