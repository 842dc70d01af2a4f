// Escapes of the scripted keys.
#include "platform/headless/key_script.h"

#include <optional>

#include "platform/text/digit_value.h"

namespace headless {

std::string unescape_keys(std::string_view text) {
  std::string keys;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A backslash as the last byte has nothing after it to escape, so it stays a key.
    if (c != '\\' || i + 1 == text.size()) {
      keys.push_back(c);
      continue;
    }
    const char next = text[i + 1];
    if (next == 'r' || next == 'b' || next == 't' || next == '\\') {
      keys.push_back(next == 'r' ? '\r' : next == 'b' ? '\b' : next == 't' ? '\t' : '\\');
      ++i;
      continue;
    }
    // Needs x and two more bytes: "\x41" gives 4 * 16 + 1 = 65; otherwise the backslash falls
    // through as a plain key.
    if (next == 'x' && i + 3 < text.size()) {
      const std::optional<uint32_t> high = platform::digit_value(text[i + 2]);
      const std::optional<uint32_t> low = platform::digit_value(text[i + 3]);
      if (high && low) {
        keys.push_back(static_cast<char>(*high * 16 + *low));
        // Moves to the second digit; the loop's own increment then steps past it.
        i += 3;
        continue;
      }
    }
    keys.push_back(c);  // not an escape: the backslash is a key of its own
  }
  return keys;
}

}  // namespace headless
