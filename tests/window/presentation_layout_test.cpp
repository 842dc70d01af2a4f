// Alt+Enter steps window -> stretched -> stretched smooth -> whole factor -> whole factor smooth ->
// window; each view has its viewport and filter, and a picture that lands exactly on the screen's
// size is never smoothed.
#include "platform/window/presentation_layout.h"

#include <gtest/gtest.h>

namespace {

using platform::Scaling;
using platform::window::DisplayVariant;
using platform::window::Filter;
using platform::window::Presentation;
using platform::window::Viewport;

TEST(PresentationLayout, FourFullScreenVariantsThenBack) {
  DisplayVariant variant = DisplayVariant::kWindow;
  const DisplayVariant expected[] = {
      DisplayVariant::kFullStretched, DisplayVariant::kFullStretchedSmooth,
      DisplayVariant::kFullWholeFactor, DisplayVariant::kFullWholeFactorSmooth,
      DisplayVariant::kWindow};
  for (const DisplayVariant next : expected) {
    variant = platform::window::next_variant(variant);
    EXPECT_EQ(variant, next);
  }
}

TEST(PresentationLayout, ViewportAndFilterOfEachView) {
  struct Case {
    int line;
    platform::window::Size client;
    DisplayVariant variant;
    Scaling scaling;
    Presentation expected;
  };
  constexpr platform::window::Size kScreen{640, 350};
  using enum DisplayVariant;
  using enum Scaling;
  using enum Filter;
  // clang-format off
  const Case cases[] = {
      // The window at the screen's size shows it pixel for pixel; a larger one smooths.
      {__LINE__, {640, 350},   kWindow,                kSmooth,  {{0, 0, 640, 350},      kNearest}},
      {__LINE__, {800, 438},   kWindow,                kSmooth,  {{0, 0, 800, 438},      kLinear}},
      {__LINE__, {800, 438},   kWindow,                kStretch, {{0, 0, 800, 438},      kNearest}},
      {__LINE__, {1024, 768},  kFullStretched,         kSmooth,  {{0, 0, 1024, 768},     kNearest}},
      {__LINE__, {1024, 768},  kFullStretchedSmooth,   kSmooth,  {{0, 0, 1024, 768},     kLinear}},
      // Whole factors 1 and 3, centred; at factor 1 there is nothing to smooth.
      {__LINE__, {1024, 768},  kFullWholeFactor,       kSmooth,  {{192, 209, 640, 350},  kNearest}},
      {__LINE__, {1920, 1080}, kFullWholeFactor,       kSmooth,  {{0, 15, 1920, 1050},   kNearest}},
      {__LINE__, {1920, 1080}, kFullWholeFactorSmooth, kSmooth,  {{0, 15, 1920, 1050},   kLinear}},
      {__LINE__, {1024, 768},  kFullWholeFactorSmooth, kSmooth,  {{192, 209, 640, 350},  kNearest}},
      // A display smaller than the picture.
      {__LINE__, {600, 300},   kFullWholeFactor,       kSmooth,  {{-20, -25, 640, 350},  kNearest}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Presentation result =
        platform::window::presentation_for(c.client, kScreen, c.variant, c.scaling);
    EXPECT_EQ(result.viewport.x, c.expected.viewport.x);
    EXPECT_EQ(result.viewport.y, c.expected.viewport.y);
    EXPECT_EQ(result.viewport.width, c.expected.viewport.width);
    EXPECT_EQ(result.viewport.height, c.expected.viewport.height);
    EXPECT_EQ(result.filter, c.expected.filter);
  }
}

}  // namespace
