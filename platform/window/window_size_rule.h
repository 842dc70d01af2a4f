// The window's size rules: the window takes the screen's size when the screen mode changes, and a
// size the user gives it is brought back to the screen's aspect ratio, keeping the side that
// changed more (the height on a tie), and shrunk, keeping that ratio, where it would not fit on the
// display. GL-free, so it is unit-tested.
#pragma once

#include <cstdint>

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

}  // namespace platform::window
