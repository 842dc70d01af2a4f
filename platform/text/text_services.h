// The text operations: the text cursor, printing on the 80 x 25 grid with print zones and the fit
// rule, and number texts. Each does nothing while an error of the current statement is pending
// (format_number excepted) and raises its own errors through post_runtime_error. Only the program
// thread calls them.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A text of the program: a byte string with its length.
using Text = std::string;

// locate_cursor(row, column, visibility, start line, stop line).
enum LocateArgs : uint32_t {
  kLocateRow = 1u << 0,
  kLocateColumn = 1u << 1,
  kLocateVisibility = 1u << 2,
  kLocateStart = 1u << 3,
  kLocateStop = 1u << 4,
};
void locate_cursor(int32_t row, int32_t column, int32_t visibility, int32_t start_line,
                   int32_t stop_line, uint32_t presence);

enum class NewLine : int32_t { kNo = 0, kYes = 1 };
void print_string(const Text& text, NewLine new_line);
void print_fit(const Text& text);
void print_next_zone();

// The number text of a 32-bit float: " 6", "-.25", " 1.234568E+07".
Text format_number(float value);

}  // namespace platform
