// Escapes of the scripted keys.
#include "platform/headless/key_script.h"

#include <optional>

namespace headless {
namespace {

std::optional<int> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

}  // namespace

std::string unescape_keys(std::string_view text) {
  std::string keys;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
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
    if (next == 'x' && i + 3 < text.size() && hex_value(text[i + 2]) && hex_value(text[i + 3])) {
      keys.push_back(static_cast<char>(*hex_value(text[i + 2]) * 16 + *hex_value(text[i + 3])));
      i += 3;
      continue;
    }
    keys.push_back(c);  // not an escape: the backslash is a key of its own
  }
  return keys;
}

}  // namespace headless
