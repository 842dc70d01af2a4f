// The value of a digit character in the bases up to 16 that entries and key scripts use.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// 0-9, then A-F or a-f as 10-15; nullopt for any other character.
constexpr std::optional<uint32_t> digit_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  return std::nullopt;
}

}  // namespace platform
