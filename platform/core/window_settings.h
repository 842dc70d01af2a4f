// What the program asks of the window beyond its pixels: the title and the resize mode. The
// program thread writes them and wakes the window thread, which reads them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/layer_state.h"

namespace platform {

// The settings themselves are layer_state.scaling and layer_state.window_title (layer_state.h).

// set_window_title: the title the window shows from its next update on; wakes the window thread.
void set_window_title(std::string_view title);

// set_resize_mode: the resize switch is taken and has no effect; scaling 0 none, 1 stretch,
// 2 smooth.
void set_resize_mode(int32_t resize_switch, int32_t scaling_mode);

}  // namespace platform
