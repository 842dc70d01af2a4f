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
  const Case cases[] = {
      {__LINE__,
       {640, 350},
       DisplayVariant::kWindow,
       Scaling::kSmooth,
       {{0, 0, 640, 350}, Filter::kNearest}},  // pixel for pixel
      {__LINE__,
       {800, 438},
       DisplayVariant::kWindow,
       Scaling::kSmooth,
       {{0, 0, 800, 438}, Filter::kLinear}},
      {__LINE__,
       {800, 438},
       DisplayVariant::kWindow,
       Scaling::kStretch,
       {{0, 0, 800, 438}, Filter::kNearest}},
      {__LINE__,
       {1024, 768},
       DisplayVariant::kFullStretched,
       Scaling::kSmooth,
       {{0, 0, 1024, 768}, Filter::kNearest}},
      {__LINE__,
       {1024, 768},
       DisplayVariant::kFullStretchedSmooth,
       Scaling::kSmooth,
       {{0, 0, 1024, 768}, Filter::kLinear}},
      {__LINE__,
       {1024, 768},
       DisplayVariant::kFullWholeFactor,
       Scaling::kSmooth,
       {{192, 209, 640, 350}, Filter::kNearest}},
      {__LINE__,
       {1920, 1080},
       DisplayVariant::kFullWholeFactor,
       Scaling::kSmooth,
       {{0, 15, 1920, 1050}, Filter::kNearest}},  // factor 3
      {__LINE__,
       {1920, 1080},
       DisplayVariant::kFullWholeFactorSmooth,
       Scaling::kSmooth,
       {{0, 15, 1920, 1050}, Filter::kLinear}},
      {__LINE__,
       {1024, 768},
       DisplayVariant::kFullWholeFactorSmooth,
       Scaling::kSmooth,
       {{192, 209, 640, 350}, Filter::kNearest}},  // factor 1: nothing to smooth
      {__LINE__,
       {600, 300},
       DisplayVariant::kFullWholeFactor,
       Scaling::kSmooth,
       {{-20, -25, 640, 350}, Filter::kNearest}},  // a screen smaller than the picture
  };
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
