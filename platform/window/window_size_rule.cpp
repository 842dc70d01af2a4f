// The aspect correction and the bookkeeping that keeps requests from repeating.
#include "platform/window/window_size_rule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::window {

Size aspect_corrected(Size before, Size after, Size screen) {
  if (screen.width <= 0 || screen.height <= 0) return after;
  const int32_t width_change = std::abs(after.width - before.width);
  const int32_t height_change = std::abs(after.height - before.height);
  const double ratio = static_cast<double>(screen.width) / static_cast<double>(screen.height);
  if (width_change > height_change) {
    const auto height = static_cast<int32_t>(std::lround(after.width / ratio));
    return Size{after.width, std::max(height, 1)};
  }
  const auto width = static_cast<int32_t>(std::lround(after.height * ratio));
  return Size{std::max(width, 1), after.height};
}

Size fit_within(Size wanted, Size display, Size screen) {
  if (display.width <= 0 || display.height <= 0 || screen.width <= 0 || screen.height <= 0) {
    return wanted;
  }
  const double ratio = static_cast<double>(screen.width) / static_cast<double>(screen.height);
  Size fitted = wanted;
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

std::optional<Size> WindowSizeKeeper::on_reshape(Size client, Size screen, bool full_screen,
                                                 bool keep_aspect) {
  // Full screen sizes are the window system's; the window size to return to stays known_.
  if (full_screen) return std::nullopt;
  const Size before = known_;
  if (arrived(client)) return std::nullopt;
  if (!keep_aspect || client == before) return std::nullopt;
  const Size wanted = fit_within(aspect_corrected(before, client, screen), display_, screen);
  if (wanted == client) return std::nullopt;
  return request(wanted);
}

void WindowSizeKeeper::on_passing_size(Size client) {
  arrived(client);
}

bool WindowSizeKeeper::arrived(Size client) {
  known_ = client;
  if (!requested_ || *requested_ != client) return false;
  requested_.reset();  // our own request arrived
  return true;
}

std::optional<Size> WindowSizeKeeper::on_screen_size(Size screen) {
  if (screen == known_) return std::nullopt;
  return request(fit_within(screen, display_, screen));
}

std::optional<Size> WindowSizeKeeper::request(Size wanted) {
  if (requested_ && *requested_ == wanted) return std::nullopt;
  requested_ = wanted;
  return wanted;
}

}  // namespace platform::window
