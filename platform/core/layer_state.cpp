// Putting the layer's state, and the whole layer, back to its start values.
#include "platform/core/layer_state.h"

#include <memory>

#include "platform/core/key_queue.h"
#include "platform/core/screen.h"

namespace platform {

void reset_layer_state() {
  // References into layer_state stay valid: the new object takes the same place.
  std::destroy_at(&layer_state);
  std::construct_at(&layer_state);
}

void reset_layer() {
  reset_layer_state();
  key_queue().reset();
  screen().reset(ScreenKind::kText);
}

}  // namespace platform
