// Putting the layer's state back to its start values.
#include "platform/core/runtime_flags.h"

#include <memory>

namespace platform {

void reset_runtime_flags() {
  // The names of the flags refer into layer_state; a new object in the same place keeps them valid.
  std::destroy_at(&layer_state);
  std::construct_at(&layer_state);
}

}  // namespace platform
