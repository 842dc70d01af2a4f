// What the program asks of the window beyond its pixels: the title and the resize mode. The
// program thread writes them and wakes the window thread, which reads them.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class Scaling : int32_t { kNone = 0, kStretch = 1, kSmooth = 2 };

inline std::atomic<int32_t> resize_switch{0};
inline std::atomic<Scaling> scaling{Scaling::kNone};
// The title, or null when the program set none. Replaced whole, so a reader never sees half.
inline std::atomic<std::shared_ptr<const std::string>> window_title{};

// set_window_title: the title the window shows from its next update on.
void set_window_title(std::string_view title);

// set_resize_mode: resize switch 0 leaves it, 1 or 2 set it; scaling 0 none, 1 stretch, 2 smooth.
void set_resize_mode(int32_t resize_switch, int32_t scaling_mode);

}  // namespace platform
