// set_window_title and set_resize_mode: what the program asks of the window beyond its pixels.
// Both store values for the window thread and wake it to pick them up.
#include "platform/core/window_settings.h"

#include <memory>
#include <string>

#include "platform/core/runtime_errors.h"
#include "platform/core/thread_wakeups.h"

namespace platform {

void set_window_title(std::string_view title) {
  if (error_pending()) return;
  layer_state.window_title.store(std::make_shared<const std::string>(title));
  wake_for(Change::kWindowSettings);
}

// Not held by a pending error: it changes nothing on the screen. A scaling outside the documented
// ones leaves the setting as it was. The window has no use for the resize switch: any window size
// is allowed, whatever it says.
void set_resize_mode(int32_t /*resize_switch*/, int32_t scaling_mode) {
  if (scaling_mode >= 0 && scaling_mode <= 2) {
    layer_state.scaling.store(static_cast<Scaling>(scaling_mode), std::memory_order_relaxed);
    wake_for(Change::kWindowSettings);  // the picture is drawn again with the new filter
  }
}

}  // namespace platform
