// Where and how the screen image is drawn in the client area: the window view and the four
// full-screen variants (stretched; scaled by a whole factor keeping the aspect; each first without
// and then with smoothing), which Alt+Enter steps through in that order and back to the window.
#pragma once

#include "platform/core/window_settings.h"
#include "platform/window/window_size_rule.h"

namespace platform::window {

enum class DisplayVariant {
  kWindow,
  kFullStretched,
  kFullStretchedSmooth,
  kFullWholeFactor,
  kFullWholeFactorSmooth,
};

DisplayVariant next_variant(DisplayVariant variant);
inline bool is_full_screen(DisplayVariant variant) {
  return variant != DisplayVariant::kWindow;
}

enum class Filter { kNearest, kLinear };

// A rectangle of the client area in GL's window coordinates (origin at the bottom left).
struct Viewport {
  int32_t x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

struct Presentation {
  Viewport viewport;
  Filter filter = Filter::kNearest;
  friend bool operator==(const Presentation&, const Presentation&) = default;
};

// In the window the image covers the whole client area, pixel for pixel when the sizes match and
// smoothed when they do not (with the smooth scaling mode). A picture that lands exactly on the
// screen's size is never smoothed.
Presentation presentation_for(Size client, Size screen, DisplayVariant variant, Scaling scaling);

}  // namespace platform::window
