// Debug check that GLUT, GL and freeglut's X connection are used from the window thread only: the
// process's first thread, which runs freeglut's event loop (run_window).
#pragma once

#include <cassert>
#include <thread>

namespace platform::window {

inline std::thread::id& window_thread_id() {
  static std::thread::id id;
  return id;
}
inline void remember_window_thread() {
  window_thread_id() = std::this_thread::get_id();
}
inline bool on_window_thread() {
  return std::this_thread::get_id() == window_thread_id();
}

}  // namespace platform::window

#define ASSERT_WINDOW_THREAD() assert(::platform::window::on_window_thread())
