// Debug check that GLUT, GL and freeglut's X connection are used from the main thread only.
#pragma once

#include <cassert>
#include <thread>

namespace platform::window {

inline std::thread::id& main_thread_id() {
  static std::thread::id id;
  return id;
}
inline void remember_main_thread() {
  main_thread_id() = std::this_thread::get_id();
}
inline bool on_main_thread() {
  return std::this_thread::get_id() == main_thread_id();
}

}  // namespace platform::window

#define ASSERT_MAIN_THREAD() assert(::platform::window::on_main_thread())
