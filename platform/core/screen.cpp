// The screen image: the EGA palette, the reset to a mode's start state, the copy used by the line
// editor, the per-thread drawing target and the screen-change handshake.
#include "platform/core/screen.h"

#include <cstring>

namespace platform {
namespace {

// Copies `count` pixel bytes, which may overlap. When another thread may read either side, every
// byte goes through std::atomic_ref, in the direction that reads each source byte before it is
// overwritten; otherwise in one memmove. `from` is not const only because std::atomic_ref needs a
// mutable object.
void copy_pixels(uint8_t* to, uint8_t* from, size_t count, bool read_elsewhere) {
  if (!read_elsewhere) {
    std::memmove(to, from, count);
    return;
  }
  const auto copy_one = [&](size_t i) {
    const uint8_t value = std::atomic_ref<uint8_t>(from[i]).load(std::memory_order_relaxed);
    std::atomic_ref<uint8_t>(to[i]).store(value, std::memory_order_relaxed);
  };
  if (to < from) {
    for (size_t i = 0; i < count; ++i) copy_one(i);
  } else {
    for (size_t i = count; i > 0; --i) copy_one(i - 1);
  }
}

void fill_pixels(uint8_t* to, uint8_t value, size_t count, bool read_elsewhere) {
  if (!read_elsewhere) {
    std::memset(to, value, count);
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    std::atomic_ref<uint8_t>(to[i]).store(value, std::memory_order_relaxed);
  }
}

}  // namespace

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

Screen::Screen(ScreenKind start_kind, PixelReaders readers) : readers_(readers) {
  reset(start_kind);
}

void Screen::reset(ScreenKind new_kind) {
  kind = new_kind;
  const int32_t new_width = kGraphicsWidth;
  const int32_t new_height = new_kind == ScreenKind::kGraphics ? kGraphicsHeight : 400;
  const size_t count = static_cast<size_t>(new_width) * static_cast<size_t>(new_height);
  if (width() != new_width || height() != new_height || !pixels_) {
    pixels_ = std::make_unique_for_overwrite<uint8_t[]>(count);
  }
  // No other thread reads the pixels meanwhile (see replace_screen).
  std::memset(pixels_.get(), 0, count);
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

void Screen::copy_rows(int32_t to, int32_t from, int32_t count) {
  copy_pixels(&pixels_[offset(0, to)], &pixels_[offset(0, from)], offset(0, count),
              read_elsewhere());
}

void Screen::fill_rows(int32_t top, int32_t count, uint32_t index) {
  fill_pixels(&pixels_[offset(0, top)], static_cast<uint8_t>(index & 15u), offset(0, count),
              read_elsewhere());
}

void Screen::copy_from(const Screen& other) {
  copy_pixels(pixels_.get(), other.pixels_.get(), pixel_count(),
              read_elsewhere() || other.read_elsewhere());
  kind = other.kind;
  foreground = other.foreground;
  view = other.view;
  graphics_cursor = other.graphics_cursor;
  text_cursor = other.text_cursor;
  text_view = other.text_view;
}

namespace {

Screen& process_screen() {
  static Screen the_screen(ScreenKind::kText, PixelReaders::kDisplaySideToo);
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
  const bool handshake = layer_state.display_attached.load(std::memory_order_acquire);
  if (handshake) {
    layer_state.screen_change_request.store(ScreenChange::kRequested, std::memory_order_release);
    wake_for(Change::kScreenChangeRequest);
    // Only the main-loop thread moves the word on from here, to kGranted.
    layer_state.screen_change_request.wait(ScreenChange::kRequested, std::memory_order_acquire);
  }
  screen().reset(kind);
  if (handshake) {
    layer_state.screen_change_request.store(ScreenChange::kNone, std::memory_order_release);
    wake_for(Change::kScreenChangeRequest);
  }
}

void attach_display_side() {
  layer_state.display_attached.store(true, std::memory_order_release);
}

// The program thread moves the word from none to requested and from granted to none, and wakes
// the main-loop thread each time; the main-loop thread grants a request and builds no buffer until
// the word is none again, so the image is never replaced under a conversion.
bool grant_screen_change() {
  const ScreenChange change = layer_state.screen_change_request.load(std::memory_order_acquire);
  if (change == ScreenChange::kRequested) {
    layer_state.screen_change_request.store(ScreenChange::kGranted, std::memory_order_release);
    wake_for(Change::kScreenChangeGranted);
  }
  return change != ScreenChange::kNone;
}

}  // namespace platform
