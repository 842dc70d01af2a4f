// The argument forms the program never passes (relative points, boxes, arcs, other aspects,
// view-port fills and borders, clearing methods, other pages) are refused with error 5 and change
// nothing; a line without its first point starts at the graphics cursor.
#include "draw_fixture.h"
#include "platform/core/runtime_errors.h"

namespace draw_testing {
namespace {

class Refused : public DrawTest, public ::testing::WithParamInterface<NamedCall> {};

TEST_P(Refused, RaisesIllegalFunctionCallAndDrawsNothing) {
  GetParam().run();
  EXPECT_EQ(platform::layer_state.pending_error.load(), platform::kIllegalFunctionCall);
  EXPECT_EQ(lit_pixels(), Pixels{});
  EXPECT_FALSE(platform::screen().view.is_set);
  EXPECT_EQ(platform::screen().graphics_cursor.x, 320.0f);
}

using namespace platform;
INSTANTIATE_TEST_SUITE_P(
    Forms, Refused,
    ::testing::Values(
        NamedCall{
            "RelativeFirstPoint",
            [] { draw_line(1, 1, 9, 9, 0, kPlainLine, 0, kLineFirstPoint | kLineFirstRelative); }},
        NamedCall{
            "RelativeSecondPoint",
            [] { draw_line(1, 1, 9, 9, 0, kPlainLine, 0, kLineFirstPoint | kLineSecondRelative); }},
        NamedCall{"Box", [] { draw_line(1, 1, 9, 9, 0, 1, 0, kLineFirstPoint); }},
        NamedCall{"Arc", [] { draw_circle(100, 100, 5, 0, 0, 1, 0, kCircleStart | kCircleEnd); }},
        NamedCall{"Aspect", [] { draw_circle(100, 100, 5, 0, 0, 0, 1, kCircleAspect); }},
        NamedCall{"RelativeCentre",
                  [] { draw_circle(1, 1, 5, 0, 0, 0, 0, kCircleRelativeCentre); }},
        NamedCall{"ViewFill", [] { set_view(0, 0, 9, 9, 4, 0, kViewCorners | kViewFill); }},
        NamedCall{"ClearMethod", [] { clear_screen(1, 0, kClearMethod); }},
        NamedCall{"OtherPage", [] { set_screen(9, 0, 1, 0, kScreenMode | kScreenActivePage); }}),
    CaseName{});

TEST_F(DrawTest, LineWithoutFirstPointStartsAtTheGraphicsCursor) {
  draw(Segment{0, 0, 2, 0});
  platform::draw_line(0, 0, 2, 2, 0, platform::kPlainLine, 0, 0);
  EXPECT_EQ(lit_pixels(), sorted({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
}

}  // namespace
}  // namespace draw_testing
