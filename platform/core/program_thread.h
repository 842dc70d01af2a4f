// The entry of the program thread: prepares the thread's arithmetic and fault handling, then runs
// the program's main routine, which never returns (it ends by parking the thread).
#pragma once

namespace platform {

using MainRoutine = void (*)();

// Runs on the program thread: extended precision with round-to-nearest and every floating-point
// exception masked, the arithmetic-fault handler installed, then routine().
void program_thread_entry(MainRoutine routine);

}  // namespace platform
