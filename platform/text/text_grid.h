// The 80 x 25 text grid over the graphics screen: painting one character cell, and the new line
// that scrolls the text view. Used by the print operations here and by the line editor.
#pragma once

#include <cstdint>

namespace platform {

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
