// set_view and clear_screen: the clip rectangle with its origin offset, and clearing the view port
// (or the whole screen) to index 0 with the text and graphics cursors sent home.
#include <algorithm>

#include "platform/core/runtime_errors.h"
#include "platform/core/screen.h"
#include "platform/draw/drawing.h"

namespace platform {

void set_view(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t fill_colour,
              uint32_t border_colour, uint32_t presence) {
  static_cast<void>(fill_colour);
  static_cast<void>(border_colour);
  if (error_pending()) return;
  Screen& target = screen();
  // Fills and borders are forms the program never uses; they are refused, not guessed.
  if ((presence & (kViewFill | kViewBorder)) != 0) {
    post_runtime_error(kIllegalFunctionCall);
    return;
  }
  if ((presence & kViewCorners) == 0) {
    target.view = ViewPort{};  // the whole screen, as after the mode set
    return;
  }
  const auto within = [](int32_t value, int32_t size) { return value >= 0 && value < size; };
  if (!within(x1, target.width()) || !within(x2, target.width()) || !within(y1, target.height()) ||
      !within(y2, target.height())) {
    post_runtime_error(kIllegalFunctionCall);
    return;
  }
  ViewPort view;
  view.left = std::min(x1, x2);
  view.top = std::min(y1, y2);
  view.right = std::max(x1, x2);
  view.bottom = std::max(y1, y2);
  const bool keep_screen_origin = (presence & kViewScreenCoordinates) != 0;
  view.origin_x = keep_screen_origin ? 0 : view.left;
  view.origin_y = keep_screen_origin ? 0 : view.top;
  view.is_set = true;
  target.view = view;
}

void clear_screen(int32_t method, uint32_t colour, uint32_t presence) {
  static_cast<void>(method);
  static_cast<void>(colour);
  if (error_pending()) return;
  // Clearing methods and colours are forms the program never uses; they are refused.
  if ((presence & (kClearMethod | kClearColour)) != 0) {
    post_runtime_error(kIllegalFunctionCall);
    return;
  }
  Screen& target = screen();
  target.text_cursor = TextCursor{target.text_view.top, 1, false};

  ViewPort area = target.view;
  if (!area.is_set) {
    area = ViewPort{};
    area.right = target.width() - 1;
    area.bottom = target.height() - 1;
  }
  for (int32_t y = area.top; y <= area.bottom; ++y) {
    for (int32_t x = area.left; x <= area.right; ++x) target.set_pixel(x, y, 0);
  }
  target.graphics_cursor = {static_cast<float>(area.right - area.left + 1) / 2.0f,
                            static_cast<float>(area.bottom - area.top + 1) / 2.0f};
  target.mark_changed();
}

}  // namespace platform
