// Character codes of the keys that act on an entry or a message box rather than being typed.
#pragma once

#include <cstdint>

namespace platform {

enum KeyCode : uint8_t { kBackspace = 8, kTab = 9, kLineFeed = 10, kEnter = 13, kEscape = 27 };

}  // namespace platform
