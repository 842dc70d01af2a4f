// The aspect correction and the fit within the display.
#include "platform/window/window_size_rule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::window {

Size aspect_corrected(Size before, Size after, Size screen) {
  // A screen without a size gives no ratio, so the user's size stands.
  if (screen.width <= 0 || screen.height <= 0) return after;
  const int32_t width_change = std::abs(after.width - before.width);
  const int32_t height_change = std::abs(after.height - before.height);
  const double ratio = static_cast<double>(screen.width) / static_cast<double>(screen.height);
  // On a 4:3 screen, going from 800x600 to 900x610 moves the width by 100 and the height by 10, so
  // the width stays and the height becomes lround(900 / 1.333) = 675. A tie takes the branch
  // below.
  if (width_change > height_change) {
    const auto height = static_cast<int32_t>(std::lround(after.width / ratio));
    return Size{after.width, std::max(height, 1)};
  }
  const auto width = static_cast<int32_t>(std::lround(after.height * ratio));
  return Size{std::max(width, 1), after.height};
}

Size fit_within(Size wanted, Size display, Size screen) {
  // Without both sizes there is no limit or no ratio, and wanted stands.
  if (display.width <= 0 || display.height <= 0 || screen.width <= 0 || screen.height <= 0) {
    return wanted;
  }
  const double ratio = static_cast<double>(screen.width) / static_cast<double>(screen.height);
  Size fitted = wanted;
  // On a 1920x1080 display with a 16:9 screen, 2400x1350 becomes 1920x1080. The height check below
  // then catches whatever is still too tall.
  if (fitted.width > display.width) {
    fitted.width = display.width;
    fitted.height = std::max(static_cast<int32_t>(std::lround(display.width / ratio)), 1);
  }
  if (fitted.height > display.height) {
    fitted.height = display.height;
    fitted.width = std::max(static_cast<int32_t>(std::lround(display.height * ratio)), 1);
  }
  return fitted;
}

}  // namespace platform::window
