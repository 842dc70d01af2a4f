// The screen image: the EGA palette, the reset to a mode's start state, the copy used by the line
// editor, the per-thread drawing target and the screen-change handshake.
#include "platform/core/screen.h"

#include "platform/core/host.h"

namespace platform {

const std::array<uint8_t, kPaletteSize> kDefaultPaletteEgaIndexes = {
    0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

uint32_t ega_color(uint32_t ega_index) {
  uint32_t red = 0, green = 0, blue = 0;
  if (ega_index & 0x01u) blue += 0xAA;
  if (ega_index & 0x02u) green += 0xAA;
  if (ega_index & 0x04u) red += 0xAA;
  if (ega_index & 0x08u) blue += 0x55;
  if (ega_index & 0x10u) green += 0x55;
  if (ega_index & 0x20u) red += 0x55;
  return (red << 16) | (green << 8) | blue;
}

Screen::Screen() {
  reset(ScreenKind::kText);
}

void Screen::reset(ScreenKind new_kind) {
  kind = new_kind;
  const int32_t new_width = kGraphicsWidth;
  const int32_t new_height = new_kind == ScreenKind::kGraphics ? kGraphicsHeight : 400;
  const size_t count = static_cast<size_t>(new_width) * static_cast<size_t>(new_height);
  if (width() != new_width || height() != new_height || !pixels_) {
    pixels_ = std::make_unique<std::atomic<uint8_t>[]>(count);
  }
  for (size_t i = 0; i < count; ++i) pixels_[i].store(0, std::memory_order_relaxed);
  width_.store(new_width, std::memory_order_relaxed);
  height_.store(new_height, std::memory_order_relaxed);
  for (int32_t i = 0; i < kPaletteSize; ++i) {
    set_palette_entry(i, ega_color(kDefaultPaletteEgaIndexes[static_cast<size_t>(i)]));
  }
  foreground = new_kind == ScreenKind::kGraphics ? 15 : 7;
  view = ViewPort{};
  graphics_cursor = GraphicsCursor{};
  text_cursor = TextCursor{};
  text_view = TextView{};
  mark_changed();
}

void Screen::copy_from(const Screen& other) {
  const size_t count = static_cast<size_t>(width()) * static_cast<size_t>(height());
  for (size_t i = 0; i < count; ++i) {
    pixels_[i].store(other.pixels_[i].load(std::memory_order_relaxed), std::memory_order_relaxed);
  }
  kind = other.kind;
  foreground = other.foreground;
  view = other.view;
  graphics_cursor = other.graphics_cursor;
  text_cursor = other.text_cursor;
  text_view = other.text_view;
}

namespace {

Screen& process_screen() {
  static Screen the_screen;
  return the_screen;
}

thread_local Screen* drawing_target = nullptr;

}  // namespace

Screen& screen() {
  return drawing_target != nullptr ? *drawing_target : process_screen();
}

ScopedDrawingTarget::ScopedDrawingTarget(Screen& target) : previous_(drawing_target) {
  drawing_target = &target;
}

ScopedDrawingTarget::~ScopedDrawingTarget() {
  drawing_target = previous_;
}

void replace_screen(ScreenKind kind) {
  const bool handshake = display_attached.load(std::memory_order_acquire);
  if (handshake) {
    screen_change_request.store(1, std::memory_order_release);
    wake_main_loop();
    while (screen_change_request.load(std::memory_order_acquire) != 2) host().sleep_ms(1);
  }
  screen().reset(kind);
  if (handshake) {
    screen_change_request.store(0, std::memory_order_release);
    wake_main_loop();
  }
}

}  // namespace platform
