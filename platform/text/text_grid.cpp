// Character cells and the new line with its scrolling of the text view.
#include "platform/text/text_grid.h"

namespace platform {

namespace {

constexpr uint32_t kBackgroundIndex = 0;

}  // namespace

void paint_cell(int32_t row, int32_t column, uint8_t character) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return;
  Screen& image = screen();
  const uint32_t foreground = image.foreground & 15u;
  for_each_cell_pixel(row, column, [&](CellPixel p) {
    const bool set = glyph_sets(character, p.cell_x, p.cell_y);
    image.set_pixel(p.x, p.y, set ? foreground : kBackgroundIndex);
  });
}

bool advance_line() {
  Screen& image = screen();
  TextCursor& cursor = image.text_cursor;
  const TextView view = image.text_view;
  cursor.column = 1;
  cursor.row = static_cast<int16_t>(cursor.row + 1);
  if (cursor.row <= view.bottom) return false;

  // Rows top + 1 .. bottom move up one text row over the full width; the bottom row is cleared.
  const int32_t first_y = cell_top(view.top);
  const int32_t bottom_y = cell_top(view.bottom);
  image.copy_rows(first_y, first_y + kCellHeight, bottom_y - first_y);
  image.fill_rows(bottom_y, kCellHeight, kBackgroundIndex);
  cursor.row = view.bottom;
  return true;
}

void new_line() {
  if (advance_line()) screen().mark_changed();
}

}  // namespace platform
