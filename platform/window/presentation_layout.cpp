// The viewport and filter for each display variant.
#include "platform/window/presentation_layout.h"

#include <algorithm>

namespace platform::window {

// Steps through the variants in declaration order; kFullWholeFactorSmooth wraps back to kWindow,
// so Alt+Enter cycles through all five views.
DisplayVariant next_variant(DisplayVariant variant) {
  switch (variant) {
    case DisplayVariant::kWindow:
      return DisplayVariant::kFullStretched;
    case DisplayVariant::kFullStretched:
      return DisplayVariant::kFullStretchedSmooth;
    case DisplayVariant::kFullStretchedSmooth:
      return DisplayVariant::kFullWholeFactor;
    case DisplayVariant::kFullWholeFactor:
      return DisplayVariant::kFullWholeFactorSmooth;
    case DisplayVariant::kFullWholeFactorSmooth:
      return DisplayVariant::kWindow;
  }
  // Reached only for a value outside the named enumerators, which falls back to the window view.
  return DisplayVariant::kWindow;
}

Presentation presentation_for(Size client, Size screen, DisplayVariant variant, Scaling scaling) {
  Presentation result;
  // The whole client area is the default, which the window view and both stretched variants keep.
  result.viewport = Viewport{0, 0, client.width, client.height};
  bool smooth = false;
  switch (variant) {
    case DisplayVariant::kWindow:
      smooth = scaling == Scaling::kSmooth;
      break;
    case DisplayVariant::kFullStretched:
      break;
    case DisplayVariant::kFullStretchedSmooth:
      smooth = true;
      break;
    case DisplayVariant::kFullWholeFactor:
    case DisplayVariant::kFullWholeFactorSmooth: {
      smooth = variant == DisplayVariant::kFullWholeFactorSmooth;
      // A zero or negative screen size would divide by zero below, so the whole client area is
      // kept then.
      if (screen.width <= 0 || screen.height <= 0) break;
      // The largest whole factor that fits both sides, at least 1. For a 1920x1080 client and a
      // 640x200 screen, min(3, 5) = 3 gives a 1920x600 viewport at (0, 240).
      const int32_t factor =
          std::max(1, std::min(client.width / screen.width, client.height / screen.height));
      const int32_t width = screen.width * factor;
      const int32_t height = screen.height * factor;
      result.viewport =
          Viewport{(client.width - width) / 2, (client.height - height) / 2, width, height};
      break;
    }
  }
  // A viewport exactly the screen's size draws pixel for pixel, so it stays nearest even when
  // smoothing is asked for.
  const bool same_size =
      result.viewport.width == screen.width && result.viewport.height == screen.height;
  result.filter = smooth && !same_size ? Filter::kLinear : Filter::kNearest;
  return result;
}

}  // namespace platform::window
