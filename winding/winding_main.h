// The program's main routine: the whole winding scheme animation, from the title screen to the
// end prompt, as one sequence of numbered statements over the program state.
#pragma once

namespace winding {

// Runs the program once on the calling (program) thread. It never returns: its last statement
// ends the run and parks the thread.
[[noreturn]] void winding_main();

}  // namespace winding
