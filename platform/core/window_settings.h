// What the program asks of the window beyond its pixels: the title and the resize mode. The
// program thread writes them; the window thread reads them whenever it likes.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class Scaling : int32_t { kNone = 0, kStretch = 1, kSmooth = 2 };

inline std::atomic<int32_t> resize_switch{0};
inline std::atomic<Scaling> scaling{Scaling::kNone};
// The title, or null when the program set none. Replaced whole, so a reader never sees half.
inline std::atomic<std::shared_ptr<const std::string>> window_title{};

}  // namespace platform
