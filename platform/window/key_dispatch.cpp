// Key actions in the order pressed; the full-screen step keeps the boxes above the window.
#include "platform/window/key_dispatch.h"

#include "platform/core/verbs.h"

namespace platform::window {
namespace {

void step_full_screen(MainWindow& window) {
  const DisplayVariant next = next_variant(window.variant);
  if (!is_full_screen(window.variant) && is_full_screen(next)) {
    window.full_screen.enter(window.ids);
    window.size_keeper.full_screen_requested();
    window.message_boxes.keep_above_main_window();
  }
  if (is_full_screen(window.variant) && !is_full_screen(next)) window.full_screen.leave(window.ids);
  window.variant = next;
  window.post_redisplay();
}

}  // namespace

void dispatch_key(MainWindow& window, const KeyAction& action) {
  switch (action.command) {
    case KeyCommand::kNone:
      return;
    case KeyCommand::kQueue:
      // A box asked for but not yet open is opening already: it takes the key.
      if (window.message_boxes.empty()) window.message_boxes.open_requested();
      if (window.message_boxes.take_key(action.pair)) return;
      press_key(action.pair);
      return;
    case KeyCommand::kPause:
      request_pause();
      return;
    case KeyCommand::kClose:
      request_close();
      return;
    case KeyCommand::kFullScreenStep:
      step_full_screen(window);
      return;
  }
}

}  // namespace platform::window
