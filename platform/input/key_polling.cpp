// Key polling and the small text operations that go with it: taking one key pair as text,
// comparing texts and making a one-byte text.
#include "platform/core/host.h"
#include "platform/core/key_queue.h"
#include "platform/core/runtime_errors.h"
#include "platform/input/input_services.h"

namespace platform {

Text inkey_string() {
  if (error_pending()) return Text();
  host().before_key_poll();
  host().sleep_ms(0);  // each poll yields the processor once, so a polling loop never spins hard
  const std::optional<KeyPair> pair = key_queue().pop();
  if (!pair) return Text();
  if (pair->character != 0 || pair->scan_code == 0)
    return Text(1, static_cast<char>(pair->character));
  // An extended key: 0 followed by its scan code.
  return Text{'\0', static_cast<char>(pair->scan_code)};
}

int32_t string_equal(const Text& a, const Text& b) {
  return a == b ? -1 : 0;
}

Text chr_string(int32_t code) {
  if (code < 0 || code > 255) {
    post_runtime_error(kIllegalFunctionCall);
    return Text();
  }
  return Text(1, static_cast<char>(code));
}

}  // namespace platform
