// Putting the program state back to its start values, from the same lists that declare it.
#include "winding/program_state.h"

namespace winding {

void reset_program_state() {
#define WINDING_RESET_SINGLE(name) name = Single{};
  WINDING_PROGRAM_SINGLES(WINDING_RESET_SINGLE)
#undef WINDING_RESET_SINGLE
#define WINDING_RESET_ARRAY(name) name.clear();
  WINDING_PROGRAM_ARRAYS(WINDING_RESET_ARRAY)
#undef WINDING_RESET_ARRAY
  key.clear();
}

}  // namespace winding
