// Placing the text cursor and printing texts: the held cursor at column 80, wrapping, the fit
// rule and the 14-column print zones.
#include "platform/text/text_services.h"

#include "platform/core/runtime_errors.h"
#include "platform/core/screen.h"
#include "platform/text/text_grid.h"

namespace platform {

namespace {

constexpr int32_t kLastRow = kTextRows;
constexpr int32_t kZoneWidth = 14;
// A zone start stops the separator only up to column 67; from 57 on it runs to column 80.
constexpr int32_t kLastZoneStop = 67;

// print_string without the error check and without marking the screen; returns true when it
// changed pixels.
bool put_text(const Text& text, NewLine new_line_flag) {
  TextCursor& cursor = screen().text_cursor;
  const bool with_new_line = new_line_flag == NewLine::kYes;
  bool changed = false;
  if (cursor.held && !text.empty()) {
    cursor.held = false;
    changed |= advance_line();
  } else if (cursor.held && with_new_line) {
    cursor.held = false;
  }

  bool ended_on_wrap = false;
  for (size_t i = 0; i < text.size(); ++i) {
    paint_cell(cursor.row, cursor.column, static_cast<uint8_t>(text[i]));
    changed = true;
    cursor.column = static_cast<int16_t>(cursor.column + 1);
    if (cursor.column <= kTextColumns) continue;
    const bool last_byte = i + 1 == text.size();
    if (!last_byte || with_new_line) {
      changed |= advance_line();
      ended_on_wrap = last_byte;
    } else {
      // Hold the cursor in column 80: the next print or new line goes on at the next row.
      cursor.column = kTextColumns;
      cursor.held = true;
    }
  }
  if (with_new_line && !ended_on_wrap) changed |= advance_line();
  return changed;
}

bool at_zone_stop(int32_t column) {
  const bool zone_start = (column - 1) % kZoneWidth == 0 && column <= kLastZoneStop;
  return column == 1 || zone_start || column >= kTextColumns;
}

}  // namespace

void locate_cursor(int32_t row, int32_t column, int32_t /*visibility*/, int32_t /*start_line*/,
                   int32_t /*stop_line*/, uint32_t presence) {
  if (error_pending()) return;
  Screen& image = screen();
  TextCursor& cursor = image.text_cursor;
  const int32_t new_row = (presence & kLocateRow) ? row : cursor.row;
  const int32_t new_column = (presence & kLocateColumn) ? column : cursor.column;
  const TextView view = image.text_view;
  const bool row_ok = new_row >= view.top && (new_row <= view.bottom || new_row == kLastRow);
  const bool column_ok = new_column >= 1 && new_column <= kTextColumns;
  if (!row_ok || !column_ok) {
    post_runtime_error(kIllegalFunctionCall);
    return;
  }
  cursor.row = static_cast<int16_t>(new_row);
  cursor.column = static_cast<int16_t>(new_column);
  cursor.held = false;
}

void print_string(const Text& text, NewLine new_line_flag) {
  if (error_pending()) return;
  if (put_text(text, new_line_flag)) screen().mark_changed();
}

void print_fit(const Text& text) {
  if (error_pending()) return;
  const TextCursor& cursor = screen().text_cursor;
  if (cursor.held || cursor.column == 1) return;
  const auto end_column = static_cast<size_t>(cursor.column - 1) + text.size();
  if (end_column > static_cast<size_t>(kTextColumns)) new_line();
}

void print_next_zone() {
  if (error_pending()) return;
  TextCursor& cursor = screen().text_cursor;
  if (cursor.held) {
    cursor.held = false;
    new_line();
    return;
  }
  bool changed = false;
  do {
    changed |= put_text(" ", NewLine::kNo);
  } while (!at_zone_stop(cursor.column));
  if (changed) screen().mark_changed();
}

}  // namespace platform
