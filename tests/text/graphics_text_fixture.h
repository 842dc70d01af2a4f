// A test fixture with a fresh layer and the 640 x 350 graphics screen, and helpers that read text
// cells back from the pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/screen.h"
#include "support/screen_reading.h"
#include "support/test_host.h"

namespace text_testing {

class GraphicsTextTest : public ::testing::Test {
 protected:
  GraphicsTextTest() { platform::screen().reset(platform::ScreenKind::kGraphics); }
  testing_support::LayerFixture layer;
};

// Puts the text cursor at (row, column) with the held flag.
inline void place_cursor(int16_t row, int16_t column, bool held = false) {
  platform::screen().text_cursor = platform::TextCursor{row, column, held};
}

using testing_support::cell_shows;

// The cells of one text row as characters, by matching each cell against the glyphs of `shown`
// in the given colour: '?' marks a cell that matches none of them.
inline std::string row_text(int32_t row, const std::string& shown, uint8_t foreground) {
  std::string text;
  for (int32_t column = 1; column <= platform::kTextColumns; ++column) {
    char found = '?';
    for (char c : shown) {
      if (cell_shows(row, column, static_cast<uint8_t>(c), foreground)) {
        found = c;
        break;
      }
    }
    text += found;
  }
  return text;
}

}  // namespace text_testing
