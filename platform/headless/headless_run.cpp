// The program thread of a headless run ends by unwinding (RunEndedSignal) and is joined; after a
// critical error it stays parked where the error caught it and is left behind, as the process is
// about to end.
#include "platform/headless/headless_run.h"

#include <thread>

#include "platform/core/layer_state.h"

namespace headless {

RunEnd run_headless(platform::MainRoutine routine, HeadlessHost& host) {
  platform::reset_layer();
  platform::install_host(&host);
  host.type_pending_keys();

  std::thread program([routine, &host] {
    try {
      platform::program_thread_entry(routine);
      host.routine_returned();
    } catch (const RunEndedSignal&) {
    }
  });
  const RunEnd end = host.wait_for_end();
  if (host.program_thread_blocked()) {
    program.detach();
  } else {
    program.join();
    platform::install_host(nullptr);
  }
  return end;
}

}  // namespace headless
