// Key polling and the small text operations that go with it: taking one key pair as text,
// comparing texts and making a one-byte text.
#include "platform/core/host.h"
#include "platform/core/key_queue.h"
#include "platform/core/layer_state.h"
#include "platform/core/runtime_errors.h"
#include "platform/input/input_services.h"

namespace platform {
namespace {

Text as_text(const std::optional<KeyPair>& pair) {
  if (!pair) return Text();
  if (pair->character != 0 || pair->scan_code == 0)
    return Text(1, static_cast<char>(pair->character));
  // An extended key: 0 followed by its scan code.
  return Text{'\0', static_cast<char>(pair->scan_code)};
}

}  // namespace

Text take_key_text() {
  if (error_pending()) return Text();
  host().before_key_poll();
  host().sleep_ms(0);  // each poll yields the processor once
  return as_text(key_queue().pop());
}

Text inkey_string() {
  if (error_pending()) return Text();
  // A loop that does nothing but poll (no other line ran since its last empty poll) would keep a
  // processor busy: its polls wait for a key (or a pause, close or stop) in place of the
  // yield, and take a key that came meanwhile.
  if (layer_state.program_thread.line_changes_at_empty_poll !=
      layer_state.program_thread.line_changes) {
    Text key = take_key_text();
    if (key.empty())
      layer_state.program_thread.line_changes_at_empty_poll =
          layer_state.program_thread.line_changes;
    return key;
  }
  host().before_key_poll();
  if (const std::optional<KeyPair> pair = key_queue().pop()) return as_text(pair);
  host().idle_key_wait();
  return as_text(key_queue().pop());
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
