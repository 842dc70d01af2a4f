// The 80 x 25 text grid over the graphics screen: painting one character cell, and the new line
// that scrolls the text view. Used by the print operations here and by the line editor.
#pragma once

#include <cstdint>

#include "platform/core/screen.h"
#include "platform/text/font_8x16.h"

namespace platform {

// The left pixel column of text column `column` and the top pixel row of text row `row`, both
// 1-based.
constexpr int32_t cell_left(int32_t column) {
  return (column - 1) * kCellWidth;
}
constexpr int32_t cell_top(int32_t row) {
  return (row - 1) * kCellHeight;
}

// One pixel of a character cell: its place on the screen and its place within the cell.
struct CellPixel {
  int32_t x, y;            // on the screen
  int32_t cell_x, cell_y;  // within the cell, from its top left
};

// Calls visit(CellPixel) for every pixel of the kCellWidth x kCellHeight cell at (row, column),
// both 1-based, row by row from the top left. Pixels are not checked against the screen's edges.
template <typename Visit>
void for_each_cell_pixel(int32_t row, int32_t column, Visit visit) {
  const int32_t left = cell_left(column);
  const int32_t top = cell_top(row);
  for (int32_t y = 0; y < kCellHeight; ++y) {
    for (int32_t x = 0; x < kCellWidth; ++x) visit(CellPixel{left + x, top + y, x, y});
  }
}

// Whether the glyph of `character` sets the pixel of its cell at (cell_x, cell_y).
inline bool glyph_sets(uint8_t character, int32_t cell_x, int32_t cell_y) {
  const uint8_t bits = kFont8x16[character][static_cast<size_t>(cell_y + kFirstShownGlyphRow)];
  return (bits & (0x80u >> cell_x)) != 0;
}

// Paints the cell at (row, column), both 1-based, with the glyph of `character`: set glyph bits
// take the foreground colour AND 15, every other pixel of the 8 x 14 cell index 0. The view port
// neither clips nor shifts the cell. Does not mark the screen changed; the calling operation does.
void paint_cell(int32_t row, int32_t column, uint8_t character);

// Moves the text cursor to column 1 of the next row and scrolls the text view when the row falls
// below it, as new_line does, but leaves marking the screen changed to the caller. Returns true
// when it scrolled (and so changed pixels).
bool advance_line();

// Moves the text cursor to column 1 of the next row; below the bottom row of the text view the
// view scrolls up one text row and its bottom row is cleared. Leaves the held flag as it is. Marks
// the screen changed when it scrolled.
void new_line();

}  // namespace platform
