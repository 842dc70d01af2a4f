// The text, input and timing operations: the text cursor, printing on the 80 x 25 grid, number
// texts, the line editor, key polling, text comparison and the timed wait, and the end statement.
// Each does nothing while an error of the current statement is pending (format_number,
// string_equal and chr_string excepted) and raises its own errors through post_runtime_error.
// Only the program thread calls them.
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

// The line editor for one 32-bit float destination, ending with a new line.
void input_values(float& destination);

// Takes at most one key pair: "", one byte, or 0 and the scan code of an extended key.
Text inkey_string();
// -1 when equal, 0 otherwise.
int32_t string_equal(const Text& a, const Text& b);
Text chr_string(int32_t code);

// The timed wait, in 9 ms slices between which pending events are served.
void delay_seconds(double seconds);

// Ends the run: the end prompt on row 25, the wait for a fresh key, the close request.
[[noreturn]] void end_statement();

}  // namespace platform
