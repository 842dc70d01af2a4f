// The index check of the fixed arrays.
#include "winding/program_array.h"

namespace winding {

int32_t array_index_check(int32_t index, int32_t count) {
  if (static_cast<uint32_t>(index) < static_cast<uint32_t>(count)) return index;
  platform::post_runtime_error(platform::kSubscriptOutOfRange);
  return 0;
}

}  // namespace winding
