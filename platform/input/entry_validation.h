// The rules by which the line editor accepts an entry for a 32-bit float destination: quoted
// fields, "&H" and "&O" whole numbers, decimal numbers with their exponent, and the limits that
// keep a decimal entry within the range of a 32-bit float. The editor checks the whole entry after
// every change and takes a byte out again as soon as it makes the entry invalid.
#pragma once

#include <string_view>

namespace platform {

struct EntryCheck {
  bool valid = false;
  float value = 0.0f;  // the value of a valid entry, else 0
};

// Checks the whole entry as it stands on the screen (quotes included).
EntryCheck check_float_entry(std::string_view entry);

// The number text of an entry: the entry without the quotes of a quoted field.
std::string_view entry_number_text(std::string_view entry);

}  // namespace platform
