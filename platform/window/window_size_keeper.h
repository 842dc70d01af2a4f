// Follows the main window's client size and tells which size to ask the window system for: the
// screen's size when the screen mode changes, and a user's resize brought back to the screen's
// aspect (window_size_rule.h). Most sizes that come in are not the user's: sizes the window had
// on the way to or from full screen arrive late, after the view is the window again, and a size
// may pass before its event comes in. Only a size that has settled is corrected; the others are
// remembered as the size the next change is measured from. GL-free and Xlib-free, so sequences
// of events replay in unit tests.
#pragma once

#include <optional>

#include "platform/window/window_size_rule.h"

namespace platform::window {

// What the window system says now, asked only when a size cannot be judged without it (each
// answer is a round trip to the server).
class WindowSystemNow {
 public:
  virtual ~WindowSystemNow() = default;
  // The window's client area still has client (the event may be older than the server's size).
  virtual bool still_has_size(Size client) = 0;
  // A window manager shows the window full screen now.
  virtual bool shown_full_screen() = 0;
};

class WindowSizeKeeper {
 public:
  explicit WindowSizeKeeper(Size initial) : known_(initial) {}

  // The display's size: sizes equal to it come from full screen, no size asked for exceeds it (a
  // window as large as the user can drag it would take a gigabyte of buffers), and a client area
  // beyond it is not drawn.
  void set_display(Size display) { display_ = display; }
  // Full screen was asked for: its size will come, perhaps after the view is the window again.
  void full_screen_requested() { ++full_screen_sizes_due_; }

  // The client area now has client. Returns the size to ask for, if any. In full screen, or when
  // the presentation does not keep the aspect, whatever size comes is kept. It never asks twice
  // in a row for the same size, so a window system that refuses a size cannot make it loop.
  std::optional<Size> on_reshape(Size client, Size screen, bool full_screen, bool keep_aspect,
                                 WindowSystemNow& now);
  // The screen changed its size: the window is to take it.
  std::optional<Size> on_screen_size(Size screen);
  // A size the window system gave before the correction to one within the display arrives:
  // drawing it would take buffers of gigabytes for a size that lasts a few milliseconds.
  bool beyond_display(Size client) const;

  Size known() const { return known_; }

 private:
  bool settled(Size client, WindowSystemNow& now);
  std::optional<Size> corrected(Size client, Size screen, bool keep_aspect);
  std::optional<Size> request(Size wanted);
  // Records client as the known size; true when it is the size last asked for.
  bool arrived(Size client);

  Size known_;
  Size display_{};
  std::optional<Size> requested_;
  // Full-screen sizes asked for and not yet seen.
  int full_screen_sizes_due_ = 0;
};

}  // namespace platform::window
