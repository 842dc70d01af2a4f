// Character cells and the new line with its scrolling of the text view.
#include "platform/text/text_grid.h"

#include "platform/core/screen.h"
#include "platform/text/font_8x16.h"

namespace platform {

namespace {

constexpr uint32_t kBackgroundIndex = 0;

// Pixel row of the top of text row `row` (1-based).
int32_t top_pixel_of_row(int32_t row) {
  return (row - 1) * kCellHeight;
}

}  // namespace

void paint_cell(int32_t row, int32_t column, uint8_t character) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return;
  Screen& image = screen();
  const uint32_t foreground = image.foreground & 15u;
  const auto& glyph = kFont8x16[character];
  const int32_t left = (column - 1) * kCellWidth;
  const int32_t top = top_pixel_of_row(row);
  for (int32_t y = 0; y < kCellHeight; ++y) {
    const uint8_t bits = glyph[static_cast<size_t>(y + kFirstShownGlyphRow)];
    for (int32_t x = 0; x < kCellWidth; ++x) {
      const bool set = (bits & (0x80u >> x)) != 0;
      image.set_pixel(left + x, top + y, set ? foreground : kBackgroundIndex);
    }
  }
}

bool advance_line() {
  Screen& image = screen();
  TextCursor& cursor = image.text_cursor;
  const TextView view = image.text_view;
  cursor.column = 1;
  cursor.row = static_cast<int16_t>(cursor.row + 1);
  if (cursor.row <= view.bottom) return false;

  // Rows top + 1 .. bottom move up one text row over the full width; the bottom row is cleared.
  const int32_t first_y = top_pixel_of_row(view.top);
  const int32_t bottom_y = top_pixel_of_row(view.bottom);
  for (int32_t y = first_y; y < bottom_y; ++y) {
    for (int32_t x = 0; x < kGraphicsWidth; ++x) {
      image.set_pixel(x, y, image.pixel(x, y + kCellHeight));
    }
  }
  for (int32_t y = bottom_y; y < bottom_y + kCellHeight; ++y) {
    for (int32_t x = 0; x < kGraphicsWidth; ++x) image.set_pixel(x, y, kBackgroundIndex);
  }
  cursor.row = view.bottom;
  return true;
}

void new_line() {
  if (advance_line()) screen().mark_changed();
}

}  // namespace platform
