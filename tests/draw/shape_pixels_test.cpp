// A shape of a pixel table lights exactly its expected pixels and raises no error; the line and
// circle tables instantiate this test with their cases.
#include <variant>

#include "draw_fixture.h"
#include "platform/core/runtime_errors.h"

namespace draw_testing {
namespace {

TEST_P(ShapePixels, SetsExactlyThesePixels) {
  const PixelCase& c = GetParam();
  std::visit([](const auto& shape) { draw(shape); }, c.shape);
  EXPECT_EQ(lit_pixels(), c.expected);
  EXPECT_EQ(platform::layer_state.pending_error.load(), 0);
}

}  // namespace
}  // namespace draw_testing
