// Character cells and the new line: a character paints its whole 8 x 14 cell regardless of the
// view port, and a new line below the text view scrolls exactly the rows of the view.
#include "platform/text/text_grid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "capital_a_picture.h"
#include "graphics_text_fixture.h"
#include "platform/core/screen.h"

namespace {

using platform::screen;
using text_testing::GraphicsTextTest;
using text_testing::place_cursor;

uint8_t pattern(int32_t x, int32_t y) {
  return static_cast<uint8_t>((x + 3 * y) % 15 + 1);
}

void fill_with_pattern() {
  for (int32_t y = 0; y < platform::kGraphicsHeight; ++y) {
    for (int32_t x = 0; x < platform::kGraphicsWidth; ++x) screen().set_pixel(x, y, pattern(x, y));
  }
}

// The pixels of the 8 x 14 cell at (row, column), as '#' for `ink`, '.' for 0, '?' for others.
std::string cell_picture(int32_t row, int32_t column, uint8_t ink) {
  std::string text;
  platform::for_each_cell_pixel(row, column, [&](platform::CellPixel p) {
    const uint8_t pixel = screen().pixel(p.x, p.y);
    text += pixel == ink ? '#' : pixel == 0 ? '.' : '?';
    if (p.cell_x == platform::kCellWidth - 1) text += '\n';
  });
  return text;
}

using GridTest = GraphicsTextTest;

TEST_F(GridTest, CharacterPaintsItsWholeCellInForegroundAndFifteenOverIndexZero) {
  fill_with_pattern();
  screen().foreground = 28;  // stored AND 15: 12
  // A view port with an offset must neither clip nor shift text.
  screen().view = platform::ViewPort{100, 100, 200, 200, 50, 60, true};
  platform::paint_cell(2, 3, 'A');

  // A cell shows glyph rows 1 to 14.
  EXPECT_EQ(cell_picture(2, 3, 12), text_testing::capital_a_picture(1, 14));
  // Only the cell, x 16-23 and y 14-27, changed.
  for (int32_t y = 0; y < platform::kGraphicsHeight; ++y) {
    for (int32_t x = 0; x < platform::kGraphicsWidth; ++x) {
      const bool in_cell = x >= 16 && x < 24 && y >= 14 && y < 28;
      if (in_cell) continue;
      ASSERT_EQ(screen().pixel(x, y), pattern(x, y)) << x << "," << y;
    }
  }
}

TEST_F(GridTest, CellsOfTheLastRowAndColumnFitTheScreen) {
  platform::paint_cell(25, 80, 219);  // full block
  EXPECT_EQ(screen().pixel(632, 336), 15);
  EXPECT_EQ(screen().pixel(639, 349), 15);
  EXPECT_EQ(screen().pixel(631, 349), 0);
  EXPECT_EQ(screen().pixel(639, 335), 0);
}

struct NewLineCase {
  const char* name;
  int16_t view_top, view_bottom;
  int16_t start_row;
  int16_t want_row;
  bool scrolls;
};
void PrintTo(const NewLineCase& c, std::ostream* os) {
  *os << c.name;
}

const NewLineCase kNewLineCases[] = {
    {"InsideTheViewOnlyMovesTheCursor", 1, 24, 10, 11, false},
    {"FromRow23ReachesTheBottomRowWithoutScrolling", 1, 24, 23, 24, false},
    {"FromRow24ScrollsRowsOneTo24", 1, 24, 24, 24, true},
    {"FromRow25ScrollsTheViewAndLandsOnRow24", 1, 24, 25, 24, true},
    {"InTheOneRowViewOfRow25ClearsThatRow", 25, 25, 25, 25, true},
    {"AboveTheOneRowViewOnlyMovesTheCursor", 25, 25, 3, 4, false},
};

class NewLineTest : public GraphicsTextTest, public ::testing::WithParamInterface<NewLineCase> {};

TEST_P(NewLineTest, ScrollsExactlyTheTextView) {
  const NewLineCase& c = GetParam();
  fill_with_pattern();
  screen().text_view = platform::TextView{c.view_top, c.view_bottom};
  place_cursor(c.start_row, 37, /*held=*/true);
  const uint64_t changes_before = screen().change_count();

  platform::new_line();

  EXPECT_EQ(screen().text_cursor.row, c.want_row);
  EXPECT_EQ(screen().text_cursor.column, 1);
  EXPECT_TRUE(screen().text_cursor.held) << "a new line leaves the held flag as it is";
  EXPECT_EQ(screen().change_count() - changes_before, c.scrolls ? 1u : 0u);

  // Expected image: the view's rows below its top move up 14 pixel rows, its bottom row is
  // cleared over the full width, everything else stays.
  const int32_t view_y0 = (c.view_top - 1) * 14;
  const int32_t bottom_y0 = (c.view_bottom - 1) * 14;
  for (int32_t y = 0; y < platform::kGraphicsHeight; ++y) {
    for (int32_t x = 0; x < platform::kGraphicsWidth; ++x) {
      uint8_t want = pattern(x, y);
      if (c.scrolls && y >= view_y0 && y < bottom_y0) want = pattern(x, y + 14);
      if (c.scrolls && y >= bottom_y0 && y < bottom_y0 + 14) want = 0;
      ASSERT_EQ(screen().pixel(x, y), want) << "x " << x << " y " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Views, NewLineTest, ::testing::ValuesIn(kNewLineCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
