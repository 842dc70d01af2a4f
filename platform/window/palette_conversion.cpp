// The conversion that the main-loop thread runs when the screen changed (see MainLoopCycle).
#include "platform/window/palette_conversion.h"

#include <array>

namespace platform::window {

void convert_screen(const Screen& source, DisplayBuffer& buffer) {
  std::array<uint32_t, kPaletteSize> words{};
  for (int32_t i = 0; i < kPaletteSize; ++i)
    words[static_cast<size_t>(i)] = opaque_word(source.palette_entry(i));
  buffer.width = source.width();
  buffer.height = source.height();
  buffer.pixels.resize(static_cast<size_t>(buffer.width) * static_cast<size_t>(buffer.height));
  uint32_t* out = buffer.pixels.data();
  for (int32_t y = 0; y < buffer.height; ++y) {
    for (int32_t x = 0; x < buffer.width; ++x) *out++ = words[source.pixel(x, y) & 15u];
  }
}

}  // namespace platform::window
