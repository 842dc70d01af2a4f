// Reading the screen back in tests: a copy of every pixel, and whether a text cell shows a given
// glyph in a given colour.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/screen.h"
#include "platform/text/font_8x16.h"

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

// True when the 8 x 14 cell at (row, column), both 1-based, shows `character` with its glyph bits
// in `foreground` and every other pixel index 0.
inline bool cell_shows(int32_t row, int32_t column, uint8_t character, uint32_t foreground) {
  const platform::Screen& image = platform::screen();
  const auto& glyph = platform::kFont8x16[character];
  const int32_t left = (column - 1) * platform::kCellWidth;
  const int32_t top = (row - 1) * platform::kCellHeight;
  for (int32_t y = 0; y < platform::kCellHeight; ++y) {
    const uint8_t bits = glyph[static_cast<size_t>(y + platform::kFirstShownGlyphRow)];
    for (int32_t x = 0; x < platform::kCellWidth; ++x) {
      const bool set = (bits & (0x80u >> x)) != 0;
      if (image.pixel(left + x, top + y) != (set ? foreground : 0u)) return false;
    }
  }
  return true;
}

}  // namespace testing_support
