// The program thread's arithmetic set-up: the x87 unit in extended precision with round-to-nearest
// and every exception masked, and the arithmetic-fault handler.
#include "platform/core/program_thread.h"

#include <fenv.h>
#include <fpu_control.h>

#include <csignal>

#include "platform/core/runtime_errors.h"
#include "platform/core/thread_wakeups.h"

namespace platform {
namespace {

// x87 control word: 64-bit significand, round to nearest, every exception masked.
void set_extended_precision() {
  fpu_control_t control = 0;
  _FPU_GETCW(control);
  control = static_cast<fpu_control_t>((control & ~(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE)) |
                                       _FPU_EXTENDED);
  control = static_cast<fpu_control_t>((control & ~_FPU_RC_ZERO) | _FPU_RC_NEAREST);
  control |=
      _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
  _FPU_SETCW(control);
  fesetround(FE_TONEAREST);
  fedisableexcept(FE_ALL_EXCEPT);
}

}  // namespace

void program_thread_entry(MainRoutine routine) {
  set_extended_precision();
  host_thread_wake();  // made now: the fault handler may not construct it
  std::signal(SIGFPE, on_fpe_signal);
  routine();
}

}  // namespace platform
