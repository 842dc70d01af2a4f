// The glyph table holds the code page 437 shapes: spot checks of glyphs whose look is known.
#include <gtest/gtest.h>

#include <string>

#include "capital_a_picture.h"
#include "platform/text/font_8x16.h"

namespace {

using platform::kFont8x16;

// Draws one glyph of the table in the layout of capital_a_picture: one text line per glyph byte,
// '#' for each set bit.
std::string picture(int code) {
  std::string text;
  for (uint8_t bits : kFont8x16[static_cast<size_t>(code)]) {
    // The mask starts at 0x80, so a byte's high bit is its leftmost pixel; for x = 3 the mask is
    // 0x10.
    for (int x = 0; x < 8; ++x) text += (bits & (0x80u >> x)) ? '#' : '.';
    text += '\n';
  }
  return text;
}

TEST(FontTable, CapitalAIsTheVgaShape) {
  EXPECT_EQ(picture('A'), text_testing::capital_a_picture());
}

TEST(FontTable, BlankGlyphsAreEmptyAndFullBlockIsFull) {
  for (int code : {0, 32, 255}) {
    SCOPED_TRACE(code);
    for (uint8_t bits : kFont8x16[static_cast<size_t>(code)]) EXPECT_EQ(bits, 0);
  }
  for (uint8_t bits : kFont8x16[219]) EXPECT_EQ(bits, 0xFF);
}

TEST(FontTable, EveryPrintableCharacterShowsInTheFourteenCellRows) {
  for (int code = 33; code <= 126; ++code) {
    SCOPED_TRACE(code);
    int bits_shown = 0;
    // Only rows 1 to 14 are shown in a cell, and a sum above zero means some bit in them is set.
    for (int row = 1; row <= 14; ++row)
      bits_shown += kFont8x16[static_cast<size_t>(code)][static_cast<size_t>(row)];
    EXPECT_GT(bits_shown, 0);
  }
}

}  // namespace
