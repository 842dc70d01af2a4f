// The keys of a headless run as written on its command line: plain bytes with the escapes \r
// (Enter), \b (Backspace), \t (Tab), \\ (a backslash) and \xHH (any byte).
#pragma once

#include <string>
#include <string_view>

namespace headless {

// The bytes that the text stands for. A backslash that starts none of the escapes stands for
// itself, as does every other byte.
std::string unescape_keys(std::string_view text);

}  // namespace headless
