// Converting the screen's palette indexes into a display buffer of 32-bit BGRA words.
#pragma once

#include <cstdint>

#include "platform/core/screen.h"
#include "platform/window/display_buffer_ring.h"

namespace platform::window {

// 0x00RRGGBB from the palette as an opaque 0xFFRRGGBB word.
constexpr uint32_t opaque_word(uint32_t rgb) {
  return 0xFF000000u | (rgb & 0x00FFFFFFu);
}

// Sizes buffer to the screen and fills it, palette read once at the start.
void convert_screen(const Screen& source, DisplayBuffer& buffer);

}  // namespace platform::window
