// The windowed program: the layer's state and host, the program, timer-event and main-loop
// threads, then the window on the window thread (the process's first thread, this one). The process
// ends with the window's exit code once the threads are parked; _Exit, because the parked threads
// still hold the layer's state.
#include <cstdio>
#include <cstdlib>

#include "platform/core/key_queue.h"
#include "platform/core/screen.h"
#include "platform/window/layer_threads.h"
#include "platform/window/system_clock.h"
#include "platform/window/window_event_loop.h"
#include "platform/window/window_host.h"
#include "platform/window/window_thread_check.h"
#include "winding/winding_main.h"

int main(int argc, char** argv) {
  platform::window::remember_window_thread();
  static platform::window::WindowHost host;
  platform::install_host(&host);
  platform::screen();
  platform::key_queue();
  platform::window::align_clock_to_next_second();
  platform::window::start_layer_threads(winding::winding_main);
  const int exit_code = platform::window::run_window(argc, argv);
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(exit_code);
}
