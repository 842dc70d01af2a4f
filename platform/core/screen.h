// The screen image and the screen state that drawing, text and input share.
//
// The program thread owns every field and alone writes the pixels. The display side (the window's
// main-loop thread) reads only the pixels, the palette, the size and the change counter of the one
// screen of the process while the program thread draws: the pixels are plain bytes that both
// threads then reach only through std::atomic_ref with relaxed order, the rest are atomics, and a
// release increment of the change counter publishes them, so a display buffer may show a line half
// drawn and the next one shows it whole. Screens that no other thread reads (the line editor's
// copies) are copied and filled in bulk. The image itself is replaced only under the
// screen-change handshake (see replace_screen), never while a buffer is built from it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/core/layer_state.h"
#include "platform/core/thread_wakeups.h"
#include "platform/core/verbs.h"

namespace platform {

inline constexpr int32_t kGraphicsWidth = 640;
inline constexpr int32_t kGraphicsHeight = 350;
inline constexpr int32_t kTextColumns = 80;
inline constexpr int32_t kTextRows = 25;
inline constexpr int32_t kCellWidth = 8;
inline constexpr int32_t kCellHeight = 14;
inline constexpr int32_t kPaletteSize = 16;

// Clip rectangle, all four edges inclusive, with the origin offset added to every drawing
// coordinate; is_set tells whether a view port was set since the mode set.
struct ViewPort {
  int32_t left = 0, top = 0, right = kGraphicsWidth - 1, bottom = kGraphicsHeight - 1;
  int32_t origin_x = 0, origin_y = 0;
  bool is_set = false;
};

struct GraphicsCursor {
  float x = 320.0f, y = 175.0f;
};

// Row and column of the 80 x 25 text grid, 1-based; held is set when a print ended in column 80.
struct TextCursor {
  int16_t row = 1, column = 1;
  bool held = false;
};

// The rows that scroll.
struct TextView {
  int16_t top = 1, bottom = 24;
};

enum class ScreenKind { kText, kGraphics };

// Whether a thread other than the program thread may read the pixels: the display side reads the
// one screen of the process.
enum class PixelReaders { kProgramThreadOnly, kDisplaySideToo };

class Screen {
 public:
  explicit Screen(ScreenKind start_kind = ScreenKind::kText,
                  PixelReaders readers = PixelReaders::kProgramThreadOnly);

  // Read by the display side as well as the program thread.
  int32_t width() const { return width_.load(std::memory_order_relaxed); }
  int32_t height() const { return height_.load(std::memory_order_relaxed); }
  uint8_t pixel(int32_t x, int32_t y) const {
    return std::atomic_ref<uint8_t>(pixels_[offset(x, y)]).load(std::memory_order_relaxed);
  }
  uint32_t palette_entry(int32_t index) const {
    return palette_[static_cast<size_t>(index)].load(std::memory_order_relaxed);
  }
  // Counts changes to the pixels or the palette; the display side rebuilds a buffer when it moved.
  // Sequentially consistent, as is mark_changed, so the main loop's announcement of its sleep
  // and a change made meanwhile cannot miss each other.
  uint64_t change_count() const { return change_count_.load(std::memory_order_seq_cst); }

  // Program thread only. set_pixel stores index AND 15; every operation that changed pixels or the
  // palette calls mark_changed once when it is done.
  void set_pixel(int32_t x, int32_t y, uint32_t index) {
    std::atomic_ref<uint8_t>(pixels_[offset(x, y)])
        .store(static_cast<uint8_t>(index & 15u), std::memory_order_relaxed);
  }
  // Copies `count` whole pixel rows starting at row `from` onto the rows starting at row `to`; the
  // two ranges may overlap.
  void copy_rows(int32_t to, int32_t from, int32_t count);
  // Sets every pixel of `count` whole rows starting at row `top` to `index` AND 15.
  void fill_rows(int32_t top, int32_t count, uint32_t index);
  void set_palette_entry(int32_t index, uint32_t rgb) {
    palette_[static_cast<size_t>(index)].store(rgb, std::memory_order_relaxed);
  }
  // A main-loop thread asleep with nothing left to do is woken by the first change after it
  // announced its sleep; the changes after that cost no system call (thread_wakeups.h).
  void mark_changed() {
    change_count_.fetch_add(1, std::memory_order_seq_cst);
    if (layer_state.main_loop_sleep.load(std::memory_order_seq_cst) == MainLoopSleep::kUntilWoken) {
      wake_for(Change::kScreenChanged);
    }
  }

  // Makes this the 640 x 350 16-colour graphics screen with every pixel 0, or the start-up text
  // screen (80 x 25 cells of 8 x 16 pixels, all black). Call only through replace_screen, so the
  // display side is not reading the pixels meanwhile.
  void reset(ScreenKind kind);

  // Copies every pixel, the kind and the program-thread state of `other`, which must have the same
  // size, in one pass. The palette and the change counter stay as they are.
  void copy_from(const Screen& other);

  ScreenKind kind = ScreenKind::kText;
  uint32_t foreground = 7;
  ViewPort view;
  GraphicsCursor graphics_cursor;
  TextCursor text_cursor;
  TextView text_view;

 private:
  size_t offset(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x);
  }
  size_t pixel_count() const {
    return static_cast<size_t>(width()) * static_cast<size_t>(height());
  }
  bool read_elsewhere() const { return readers_ == PixelReaders::kDisplaySideToo; }

  PixelReaders readers_;
  std::atomic<int32_t> width_{0};
  std::atomic<int32_t> height_{0};
  std::unique_ptr<uint8_t[]> pixels_;
  std::array<std::atomic<uint32_t>, kPaletteSize> palette_{};
  std::atomic<uint64_t> change_count_{0};
};

// The screen that the calling thread's drawing and text operations work on: the one screen of
// the process, unless a ScopedDrawingTarget is in force on this thread.
Screen& screen();

// For its lifetime, makes screen() on this thread return `target` instead. The line editor builds
// its redraw on a work screen this way, so the shown screen never passes through a half-built
// state. Other threads (the display side) still see the one screen of the process.
class ScopedDrawingTarget {
 public:
  explicit ScopedDrawingTarget(Screen& target);
  ~ScopedDrawingTarget();
  ScopedDrawingTarget(const ScopedDrawingTarget&) = delete;
  ScopedDrawingTarget& operator=(const ScopedDrawingTarget&) = delete;

 private:
  Screen* previous_;
};

// The 64-colour EGA palette (bits rgbRGB) and the default 16-entry palette of the graphics mode.
uint32_t ega_color(uint32_t ega_index);
extern const std::array<uint8_t, kPaletteSize> kDefaultPaletteEgaIndexes;

// The screen-change handshake (screen_change_request and display_attached, layer_state.h).
// While display_attached is set, the display side converts the screen into display buffers;
// replace_screen then asks it to stop (kRequested), sleeps until its answer (kGranted), resets the
// screen and clears the request (kNone). Without a display side it resets at once.
void replace_screen(ScreenKind kind);
// The display side exists: from now on replace_screen waits for its grant. Before the program
// thread starts.
void attach_display_side();
// The display side's answer (the main-loop thread): grants a pending request. True while the image
// is asked for or being replaced, when no buffer may be built from it.
bool grant_screen_change();

}  // namespace platform
