// The argument forms the program never passes (relative points, boxes, arcs, other aspects,
// view-port fills and borders, clearing methods, other pages) are refused with error 5 and change
// nothing; a line without its first point starts at the graphics cursor.
#include <functional>
#include <string>

#include "draw_fixture.h"
#include "platform/core/runtime_errors.h"

namespace draw_testing {
namespace {

struct RefusedForm {
  std::string name;
  std::function<void()> run;
  friend void PrintTo(const RefusedForm& c, std::ostream* out) { *out << c.name; }
};

class Refused : public DrawTest, public ::testing::WithParamInterface<RefusedForm> {};

TEST_P(Refused, RaisesIllegalFunctionCallAndDrawsNothing) {
  GetParam().run();
  EXPECT_EQ(platform::pending_error.load(), platform::kIllegalFunctionCall);
  EXPECT_EQ(lit_pixels(), Pixels{});
  EXPECT_FALSE(platform::screen().view.is_set);
  EXPECT_EQ(platform::screen().graphics_cursor.x, 320.0f);
}

using namespace platform;
INSTANTIATE_TEST_SUITE_P(
    Forms, Refused,
    ::testing::Values(
        RefusedForm{
            "RelativeFirstPoint",
            [] { draw_line(1, 1, 9, 9, 0, kPlainLine, 0, kLineFirstPoint | kLineFirstRelative); }},
        RefusedForm{
            "RelativeSecondPoint",
            [] { draw_line(1, 1, 9, 9, 0, kPlainLine, 0, kLineFirstPoint | kLineSecondRelative); }},
        RefusedForm{"Box", [] { draw_line(1, 1, 9, 9, 0, 1, 0, kLineFirstPoint); }},
        RefusedForm{"Arc", [] { draw_circle(100, 100, 5, 0, 0, 1, 0, kCircleStart | kCircleEnd); }},
        RefusedForm{"Aspect", [] { draw_circle(100, 100, 5, 0, 0, 0, 1, kCircleAspect); }},
        RefusedForm{"RelativeCentre",
                    [] { draw_circle(1, 1, 5, 0, 0, 0, 0, kCircleRelativeCentre); }},
        RefusedForm{"ViewFill", [] { set_view(0, 0, 9, 9, 4, 0, kViewCorners | kViewFill); }},
        RefusedForm{"ClearMethod", [] { clear_screen(1, 0, kClearMethod); }},
        RefusedForm{"OtherPage", [] { set_screen(9, 0, 1, 0, kScreenMode | kScreenActivePage); }}),
    [](const auto& case_info) { return case_info.param.name; });

TEST_F(DrawTest, LineWithoutFirstPointStartsAtTheGraphicsCursor) {
  line(0, 0, 2, 0);
  platform::draw_line(0, 0, 2, 2, 0, platform::kPlainLine, 0, 0);
  EXPECT_EQ(lit_pixels(), sorted({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
}

}  // namespace
}  // namespace draw_testing
