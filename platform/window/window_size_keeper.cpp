// The size bookkeeping: which sizes settle, the size the next change is measured from, and the
// request last sent.
#include "platform/window/window_size_keeper.h"

namespace platform::window {

// Alt+Enter pressed fast sends the full-screen requests long before their sizes come back: a size
// the window had on the way to or from full screen arrives once the view is the window again.
// Only a size the window still has, not shown full screen, and not one of the full-screen sizes
// still due, can be the user's.
bool WindowSizeKeeper::settled(Size client, WindowSystemNow& now) {
  if (full_screen_sizes_due_ > 0 && client == display_) {
    --full_screen_sizes_due_;
    return false;
  }
  return now.still_has_size(client) && !now.shown_full_screen();
}

std::optional<Size> WindowSizeKeeper::on_reshape(Size client, Size screen, bool full_screen,
                                                 bool keep_aspect, WindowSystemNow& now) {
  if (!settled(client, now) && !full_screen) {
    // Still the size the next change is measured from: a user's resize that the server applied
    // before this event came in must be compared with it, not with the size before it.
    arrived(client);
    return std::nullopt;
  }
  // Full screen sizes are the window system's; the window size to return to stays known_.
  if (full_screen) return std::nullopt;
  return corrected(client, screen, keep_aspect);
}

std::optional<Size> WindowSizeKeeper::corrected(Size client, Size screen, bool keep_aspect) {
  const Size before = known_;
  if (arrived(client)) return std::nullopt;
  if (!keep_aspect || client == before) return std::nullopt;
  const Size wanted = fit_within(aspect_corrected(before, client, screen), display_, screen);
  if (wanted == client) return std::nullopt;
  return request(wanted);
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

bool WindowSizeKeeper::beyond_display(Size client) const {
  return display_.width > 0 && (client.width > display_.width || client.height > display_.height);
}

std::optional<Size> WindowSizeKeeper::request(Size wanted) {
  if (requested_ && *requested_ == wanted) return std::nullopt;
  requested_ = wanted;
  return wanted;
}

}  // namespace platform::window
