// Reading the screen back in tests: a copy of every pixel, and whether a text cell shows a given
// glyph in a given colour.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/screen.h"
#include "platform/text/text_grid.h"

namespace testing_support {

// Every pixel of the screen, rows top to bottom.
inline std::vector<uint8_t> screen_pixels() {
  const platform::Screen& image = platform::screen();
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
  for (int32_t y = 0; y < image.height(); ++y) {
    for (int32_t x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y));
  }
  return pixels;
}

// True when the cell at (row, column), both 1-based, shows `character` with its glyph bits
// in `foreground` and every other pixel index 0.
inline bool cell_shows(int32_t row, int32_t column, uint8_t character, uint32_t foreground) {
  const platform::Screen& image = platform::screen();
  bool shows = true;
  platform::for_each_cell_pixel(row, column, [&](platform::CellPixel p) {
    const bool set = platform::glyph_sets(character, p.cell_x, p.cell_y);
    shows = shows && image.pixel(p.x, p.y) == (set ? foreground : 0u);
  });
  return shows;
}

}  // namespace testing_support
