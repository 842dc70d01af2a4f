// Key polling and the small text operations that go with it: taking one key pair as text,
// comparing texts and making a one-byte text.
#include "platform/core/host.h"
#include "platform/core/key_queue.h"
#include "platform/core/runtime_errors.h"
#include "platform/core/runtime_flags.h"
#include "platform/input/input_services.h"

namespace platform {
namespace {

Text as_text(KeyPair pair) {
  if (pair.character != 0 || pair.scan_code == 0) return Text(1, static_cast<char>(pair.character));
  // An extended key: 0 followed by its scan code.
  return Text{'\0', static_cast<char>(pair.scan_code)};
}

}  // namespace

Text take_key_text() {
  if (error_pending()) return Text();
  host().before_key_poll();
  host().sleep_ms(0);  // each poll yields the processor once
  const std::optional<KeyPair> pair = key_queue().pop();
  return pair ? as_text(*pair) : Text();
}

Text inkey_string() {
  Text key = take_key_text();
  if (!key.empty() || error_pending()) return key;
  // A loop that does nothing but poll would keep a processor busy: from its second empty poll on,
  // the poll waits briefly for a key (or a pause, close or stop) and takes one that came.
  const bool tight_loop = layer_state.line_changes_at_empty_poll == layer_state.line_changes;
  layer_state.line_changes_at_empty_poll = layer_state.line_changes;
  if (!tight_loop) return key;
  host().idle_key_wait();
  const std::optional<KeyPair> pair = key_queue().pop();
  return pair ? as_text(*pair) : Text();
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
