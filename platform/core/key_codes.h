// Character codes of the keys that act on an entry or a message box rather than being typed.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr uint8_t kBackspace = 8;
inline constexpr uint8_t kTab = 9;
inline constexpr uint8_t kLineFeed = 10;
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kEscape = 27;

}  // namespace platform
