// set_window_title and set_resize_mode: what the program asks of the window beyond its pixels.
// Both store values for the window thread and wake it to pick them up.
#include "platform/core/window_settings.h"

#include <memory>
#include <string>

#include "platform/core/runtime_errors.h"
#include "platform/core/wake_signal.h"

namespace platform {

void set_window_title(std::string_view title) {
  if (error_pending()) return;
  window_title.store(std::make_shared<const std::string>(title));
  host_thread_wake().notify();
}

// Not held by a pending error: it changes nothing on the screen. Values outside the documented
// ones leave the setting as it was.
void set_resize_mode(int32_t resize, int32_t scaling_mode) {
  if (resize == 1 || resize == 2) resize_switch.store(resize, std::memory_order_relaxed);
  if (scaling_mode >= 0 && scaling_mode <= 2) {
    scaling.store(static_cast<Scaling>(scaling_mode), std::memory_order_relaxed);
    host_thread_wake().notify();  // the picture is drawn again with the new filter
  }
}

}  // namespace platform
