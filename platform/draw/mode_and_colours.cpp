// set_screen and set_color: the 640 x 350 16-colour mode with its default palette, the foreground
// colour, and the background, which is palette entry 0 taken from the 64-colour EGA palette.
#include "platform/core/runtime_errors.h"
#include "platform/core/screen.h"
#include "platform/draw/drawing.h"

namespace platform {
namespace {

constexpr int32_t kEgaGraphicsMode = 9;
constexpr uint32_t kHighestForeground = 15;
constexpr uint32_t kHighestEgaColour = 63;

}  // namespace

void set_screen(int32_t mode, int32_t colour_switch, int32_t active_page, int32_t visible_page,
                uint32_t presence) {
  static_cast<void>(colour_switch);
  if (error_pending()) return;
  // Only mode 9 with its single page exists here; the colour switch has no meaning in it.
  const bool other_page = ((presence & kScreenActivePage) != 0 && active_page != 0) ||
                          ((presence & kScreenVisiblePage) != 0 && visible_page != 0);
  if ((presence & kScreenMode) == 0 || mode != kEgaGraphicsMode || other_page) {
    post_runtime_error(kIllegalFunctionCall);
    return;
  }
  replace_screen(ScreenKind::kGraphics);
}

void set_color(uint32_t foreground, uint32_t background, uint32_t border, uint32_t presence) {
  static_cast<void>(border);
  if (error_pending()) return;
  const bool has_foreground = (presence & kColorForeground) != 0;
  const bool has_background = (presence & kColorBackground) != 0;
  // Unsigned comparisons: a negative colour arrives as a large number and is refused too.
  if ((presence & kColorBorder) != 0 || (has_foreground && foreground > kHighestForeground) ||
      (has_background && background > kHighestEgaColour)) {
    post_runtime_error(kIllegalFunctionCall);
    return;
  }
  Screen& target = screen();
  if (has_foreground) target.foreground = foreground;
  if (has_background) {
    target.set_palette_entry(0, ega_color(background));
    target.mark_changed();
  }
}

}  // namespace platform
