// Placing the text cursor and printing: the bounds of locate_cursor, the held cursor at column 80,
// wrapping, the fit rule, the print zones, and operations that do nothing while an error of the
// statement is pending.
#include "platform/text/text_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "graphics_text_fixture.h"
#include "platform/core/runtime_errors.h"
#include "platform/core/screen.h"
#include "platform/text/text_grid.h"

namespace {

using platform::NewLine;
using platform::screen;
using text_testing::GraphicsTextTest;
using text_testing::place_cursor;
using text_testing::row_text;

// Expected or observed text cursor: a row, a column, and whether the cursor is held in column 80
// after text that ended there, as the print cases show.
struct CursorState {
  int16_t row, column;
  bool held;
};

// Checks row, column and hold separately, so a failure names the field that differs and the test
// goes on.
void expect_cursor(const CursorState& want) {
  const platform::TextCursor& got = screen().text_cursor;
  EXPECT_EQ(got.row, want.row);
  EXPECT_EQ(got.column, want.column);
  EXPECT_EQ(got.held, want.held);
}

// ---- locate_cursor ----

struct LocateCase {
  // The table line from __LINE__, passed to SCOPED_TRACE so a failure points at its row of the
  // table.
  int line;
  int16_t view_top, view_bottom;
  int32_t row, column;
  // Bit mask of kLocateRow and kLocateColumn. A coordinate whose bit is clear is ignored: row 12
  // with only kLocateRow keeps column 9, even though its column is 0.
  uint32_t presence;
  // Whether the call leaves no pending error. Every refused case must leave the cursor exactly
  // where it started, still held.
  bool accepted;
  CursorState want;  // from a start at row 7, column 9, held
};

constexpr uint32_t kRowAndColumn = platform::kLocateRow | platform::kLocateColumn;

// clang-format off
const LocateCase kLocateCases[] = {
    //         view    row     column  presence                 accepted cursor after
    {__LINE__, 1,  24, 25,     80, kRowAndColumn,           true,  {25, 80, false}},  // below view
    {__LINE__, 1,  24, 1,      1,  kRowAndColumn,           true,  {1, 1, false}},
    {__LINE__, 1,  24, 0,      5,  kRowAndColumn,           false, {7, 9, true}},
    {__LINE__, 1,  24, 26,     1,  kRowAndColumn,           false, {7, 9, true}},
    {__LINE__, 1,  24, 3,      0,  kRowAndColumn,           false, {7, 9, true}},
    {__LINE__, 1,  24, 3,      81, kRowAndColumn,           false, {7, 9, true}},
    // -65535 is refused, not cut to 16 bits, where it would be row 1.
    {__LINE__, 1,  24, -65535, 1,  kRowAndColumn,           false, {7, 9, true}},
    {__LINE__, 1,  24, 12,     0,  platform::kLocateRow,    true,  {12, 9, false}},  // column kept
    {__LINE__, 1,  24, 0,      40, platform::kLocateColumn, true,  {7, 40, false}},  // row kept
    {__LINE__, 25, 25, 25,     1,  kRowAndColumn,           true,  {25, 1, false}},
    {__LINE__, 25, 25, 24,     1,  kRowAndColumn,           false, {7, 9, true}},    // above view
};
// clang-format on

using LocateTest = GraphicsTextTest;

// Rows are accepted from view_top down to 25: with view 1 to 24, row 25 is taken; with view 25 to
// 25, row 24 is refused. Columns run from 1 to 80.
TEST_F(LocateTest, AcceptsTheGridAndRaisesErrorFiveOutsideIt) {
  for (const LocateCase& c : kLocateCases) {
    SCOPED_TRACE(c.line);
    // Reset before each case so the error a refused case leaves pending does not make the next
    // case's call do nothing.
    platform::reset_layer_state();
    screen().text_view = platform::TextView{c.view_top, c.view_bottom};
    place_cursor(7, 9, /*held=*/true);
    // The three zeros are the same in every case; only row, column and presence vary.
    platform::locate_cursor(c.row, c.column, 0, 0, 0, c.presence);
    EXPECT_EQ(platform::layer_state.pending_error.load(),
              c.accepted ? 0 : platform::kIllegalFunctionCall);
    expect_cursor(c.want);
  }
}

// ---- print_string ----

struct PrintCase {
  // Printed by PrintTo and used as the generated test name, so it must be a valid, unique
  // identifier.
  const char* name;
  CursorState start;
  std::string text;
  NewLine new_line;
  CursorState want;
};
// Gives googletest the case's name to print instead of a byte dump of the struct.
void PrintTo(const PrintCase& c, std::ostream* os) {
  *os << c.name;
}

// Worked cases: from a hold at 5,80, "AB" goes to row 6, columns 1 and 2, leaving 6,3. Eighty-one
// A's from 5,1 fill row 5, and the last lands at 6,1, leaving 6,2. Eighty A's with a new line end
// at 6,1, not 7,1, because the wrap is the new line. On row 24 the wrap scrolls, so the row stays
// 24.
const PrintCase kPrintCases[] = {
    {"EndingInColumn80HoldsTheCursor", {5, 79, false}, "U2", NewLine::kNo, {5, 80, true}},
    {"ClosingEmptyPrintAfterHoldMakesOneNewLine", {5, 80, true}, "", NewLine::kYes, {6, 1, false}},
    {"EmptyPrintWithoutNewLineKeepsTheHold", {5, 80, true}, "", NewLine::kNo, {5, 80, true}},
    {"TextAfterHoldStartsOnTheNextRow", {5, 80, true}, "AB", NewLine::kNo, {6, 3, false}},
    {"TextWithNewLine", {5, 1, false}, "AB", NewLine::kYes, {6, 1, false}},
    {"EightyOneCharactersWrapAfterColumn80",
     {5, 1, false},
     std::string(81, 'A'),
     NewLine::kNo,
     {6, 2, false}},
    {"WrapOnTheLastCharacterIsTheNewLine",
     {5, 1, false},
     std::string(80, 'A'),
     NewLine::kYes,
     {6, 1, false}},
    {"WrapOnRow24Scrolls", {24, 80, false}, "AB", NewLine::kNo, {24, 2, false}},
};

class PrintStringTest : public GraphicsTextTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintStringTest, MovesTheCursor) {
  const PrintCase& c = GetParam();
  place_cursor(c.start.row, c.start.column, c.start.held);
  platform::print_string(c.text, c.new_line);
  expect_cursor(c.want);
}

// Names each instance after its case rather than an index.
INSTANTIATE_TEST_SUITE_P(Texts, PrintStringTest, ::testing::ValuesIn(kPrintCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

using PrintTest = GraphicsTextTest;

TEST_F(PrintTest, ItemEndingInColumn80ThenClosingNewLinePaintsAndMovesOneRow) {
  // The same colour 11 is passed to row_text below.
  screen().foreground = 11;
  place_cursor(3, 79);
  platform::print_string("U2", NewLine::kNo);
  platform::print_string("", NewLine::kYes);

  // "U2" fills columns 79 and 80 of row 3, and row 4 stays blank: the closing empty print only
  // moves the cursor.
  EXPECT_EQ(row_text(3, " U2", 11), std::string(78, ' ') + "U2");
  EXPECT_EQ(row_text(4, " U2", 11), std::string(80, ' '));
  expect_cursor({4, 1, false});
}

// From 24,75, "ABCDEF" fills columns 75 to 80, "GH" wraps, and the scroll moves row 24 up to row
// 23. The painting and the scroll together count as one screen change.
TEST_F(PrintTest, LongTextWrapsAndScrollsWithOneScreenChange) {
  place_cursor(24, 75);
  const uint64_t changes_before = screen().change_count();
  platform::print_string("ABCDEFGH", NewLine::kNo);

  EXPECT_EQ(screen().change_count() - changes_before, 1u);
  EXPECT_EQ(row_text(23, " ABCDEFGH", 15), std::string(74, ' ') + "ABCDEF");
  EXPECT_EQ(row_text(24, " ABCDEFGH", 15), "GH" + std::string(78, ' '));
  expect_cursor({24, 3, false});
}

// ---- print_fit ----

struct FitCase {
  const char* name;
  CursorState start;
  // Number of characters in the item, all 'x'.
  size_t length;
  CursorState want;
};
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

// From column 79, three characters would reach column 81, so a new line comes first. From column
// 78 they end exactly at 80. From column 1 a new line could not help, and a held cursor already
// moves on with the next text.
const FitCase kFitCases[] = {
    {"ThreeCharactersFromColumn79MoveToTheNextRow", {5, 79, false}, 3, {6, 1, false}},
    {"ThreeCharactersFromColumn78FitExactly", {5, 78, false}, 3, {5, 78, false}},
    {"ColumnOneNeverMoves", {5, 1, false}, 81, {5, 1, false}},
    {"HeldCursorNeverMoves", {5, 80, true}, 3, {5, 80, true}},
    {"FromRow24TheNewLineScrolls", {24, 70, false}, 20, {24, 1, false}},
};

class PrintFitTest : public GraphicsTextTest, public ::testing::WithParamInterface<FitCase> {};

// Only the cursor is checked: print_fit moves it but prints nothing, as the 81-W test shows.
TEST_P(PrintFitTest, StartsANewLineOnlyWhenTheItemWouldPassColumn80) {
  const FitCase& c = GetParam();
  place_cursor(c.start.row, c.start.column, c.start.held);
  platform::print_fit(std::string(c.length, 'x'));
  expect_cursor(c.want);
}

INSTANTIATE_TEST_SUITE_P(Items, PrintFitTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PrintTest, AnItemOfEightyOneCharactersFromColumnOneStillWraps) {
  place_cursor(2, 1);
  const std::string item(81, 'W');
  // Leaves the cursor at 2,1, so the print below fills row 2 and wraps a single W onto row 3.
  platform::print_fit(item);
  platform::print_string(item, NewLine::kNo);
  EXPECT_EQ(row_text(2, " W", 15), std::string(80, 'W'));
  EXPECT_EQ(row_text(3, " W", 15), "W" + std::string(79, ' '));
}

// ---- print_next_zone ----

struct ZoneCase {
  const char* name;
  CursorState start;
  CursorState want;
  int first_blank, last_blank;  // columns overwritten with blanks, 0 for none
};
void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << c.name;
}

// Zone starts seen here are 15, 43 and 57. Past 57 there is no zone at 71, so the cursor goes to
// column 80, blanking 57 to 79. From column 80 only that cell is blanked and the cursor is held.
// While already held, nothing is blanked and only a new line is made.
const ZoneCase kZoneCases[] = {
    {"FromColumn1", {6, 1, false}, {6, 15, false}, 1, 14},
    {"FromColumn41", {6, 41, false}, {6, 43, false}, 41, 42},
    {"FromColumn43", {6, 43, false}, {6, 57, false}, 43, 56},
    {"FromColumn57NoZoneAt71", {6, 57, false}, {6, 80, false}, 57, 79},
    {"FromColumn67", {6, 67, false}, {6, 80, false}, 67, 79},
    {"FromColumn80HoldsTheCursor", {6, 80, false}, {6, 80, true}, 80, 80},
    {"WhileHeldOnlyMakesANewLine", {6, 80, true}, {7, 1, false}, 0, 0},
};

class PrintNextZoneTest : public GraphicsTextTest,
                          public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(PrintNextZoneTest, BlanksUpToTheNextZone) {
  const ZoneCase& c = GetParam();
  // Rows 6 and 7 full of X, so the blanks show where they were painted.
  place_cursor(6, 1);
  // 160 X's fill rows 6 and 7 and leave the cursor on row 8, so nothing scrolls.
  platform::print_string(std::string(160, 'X'), NewLine::kNo);
  place_cursor(c.start.row, c.start.column, c.start.held);

  platform::print_next_zone();

  expect_cursor(c.want);
  std::string want_row(80, 'X');
  // A first_blank of 0 fails column >= 1 at once, so no cell is blanked.
  for (int column = c.first_blank; column >= 1 && column <= c.last_blank; ++column) {
    want_row[static_cast<size_t>(column - 1)] = ' ';
  }
  EXPECT_EQ(row_text(6, " X", 15), want_row);
  // Row 7 must stay full, so even the case that moves to row 7 paints nothing there.
  EXPECT_EQ(row_text(7, " X", 15), std::string(80, 'X'));
}

INSTANTIATE_TEST_SUITE_P(Columns, PrintNextZoneTest, ::testing::ValuesIn(kZoneCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The zone step from 9,80 holds the cursor, print_fit leaves a held cursor alone, and the "7" then
// starts row 10.
TEST_F(PrintTest, ItemAfterTheZoneFromColumn80StartsOnTheNextRow) {
  place_cursor(9, 80);
  platform::print_next_zone();
  platform::print_fit("7");
  platform::print_string("7", NewLine::kNo);
  std::string expected(80, ' ');
  expected[0] = '7';
  EXPECT_EQ(row_text(10, " 7", 15), expected);
  expect_cursor({10, 2, false});
}

// ---- a pending error ----

struct PendingErrorCase {
  const char* name;
  // The call that must do nothing while the error is pending.
  std::function<void()> operation;
};
void PrintTo(const PendingErrorCase& c, std::ostream* os) {
  *os << c.name;
}

// The call list includes a locate out of range, which would otherwise post its own error, and an
// empty print with a new line, which would otherwise move the cursor.
const PendingErrorCase kPendingErrorCases[] = {
    {"LocateCursor", [] { platform::locate_cursor(1, 1, 0, 0, 0, kRowAndColumn); }},
    {"LocateCursorOutOfRange", [] { platform::locate_cursor(99, 1, 0, 0, 0, kRowAndColumn); }},
    {"PrintString", [] { platform::print_string("ABC", NewLine::kYes); }},
    {"PrintEmptyWithNewLine", [] { platform::print_string("", NewLine::kYes); }},
    {"PrintFit", [] { platform::print_fit(std::string(30, 'x')); }},
    {"PrintNextZone", [] { platform::print_next_zone(); }},
};

class PendingErrorTest : public GraphicsTextTest,
                         public ::testing::WithParamInterface<PendingErrorCase> {};

TEST_P(PendingErrorTest, OperationDoesNothing) {
  // Row 24, column 70 makes the prints with a new line and the 30-character fit scroll if they
  // ran, which the change count would catch.
  place_cursor(24, 70);
  platform::post_runtime_error(platform::kOverflow);
  const uint64_t changes_before = screen().change_count();

  GetParam().operation();

  expect_cursor({24, 70, false});
  EXPECT_EQ(screen().change_count(), changes_before);
  EXPECT_EQ(row_text(24, " ", 15), std::string(80, ' '));
  // The pending overflow is neither cleared nor replaced by an error of the operation.
  EXPECT_EQ(platform::layer_state.pending_error.load(), platform::kOverflow);
}

INSTANTIATE_TEST_SUITE_P(Operations, PendingErrorTest, ::testing::ValuesIn(kPendingErrorCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
