// Runs a program routine headless: a fresh layer (its state, key queue and screen), the host
// installed, the routine on a program thread of its own, and back once the run has ended.
#pragma once

#include "platform/core/program_thread.h"
#include "platform/headless/headless_host.h"

namespace headless {

RunEnd run_headless(platform::MainRoutine routine, HeadlessHost& host);

}  // namespace headless
