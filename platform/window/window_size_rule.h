// The window's size rules: the window takes the screen's size when the screen mode changes, and a
// size the user gives it is brought back to the screen's aspect ratio, keeping the side that
// changed more (the height on a tie), and shrunk, keeping that ratio, where it would not fit on the
// display. GL-free, so it is unit-tested; the window code applies the sizes it returns.
#pragma once

#include <cstdint>
#include <optional>

namespace platform::window {

struct Size {
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// The size with the aspect ratio of screen that keeps the side of after that moved further from
// before (the height when both moved as far).
Size aspect_corrected(Size before, Size after, Size screen);

// wanted, or the largest size with the aspect ratio of screen that fits within display when wanted
// does not. A display without a size (0 x 0) limits nothing.
Size fit_within(Size wanted, Size display, Size screen);

// Follows the window's client size and tells which size to ask the window system for. It never
// asks twice in a row for the same size, so a window system that refuses a size cannot make it
// loop.
class WindowSizeKeeper {
 public:
  explicit WindowSizeKeeper(Size initial) : known_(initial) {}

  // The client area now has client. Returns the size to ask for, if any. Full screen and a
  // presentation without scaling keep whatever size comes.
  std::optional<Size> on_reshape(Size client, Size screen, bool full_screen, bool keep_aspect);
  // The client area had client, but the window system has moved on since: the size is only
  // remembered as the one the next change is measured from, and nothing is asked for.
  void on_passing_size(Size client);
  // The screen changed its size: the window is to take it.
  std::optional<Size> on_screen_size(Size screen);
  // The display's size, which no size asked for exceeds: a window as large as the user can drag it
  // would take a gigabyte of buffers.
  void set_display(Size display) { display_ = display; }

  Size known() const { return known_; }

 private:
  std::optional<Size> request(Size wanted);
  // Records client as the known size; true when it is the size last asked for.
  bool arrived(Size client);

  Size known_;
  Size display_{};
  std::optional<Size> requested_;
};

}  // namespace platform::window
