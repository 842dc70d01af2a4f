// The key table of the message boxes, on the same key pairs as the key queue.
#include "platform/window/message_box_keys.h"

#include "platform/core/key_codes.h"

namespace platform::window {
namespace {

constexpr uint8_t kSpace = ' ';

bool is_letter(KeyPair key, char lower) {
  return key.character == static_cast<uint8_t>(lower) ||
         key.character == static_cast<uint8_t>(lower - 'a' + 'A');
}

bool moves_focus(KeyPair key) {
  if (key.character == kTab) return true;
  if (key.character != 0) return false;
  return key.scan_code == kScanUp || key.scan_code == kScanLeft || key.scan_code == kScanRight ||
         key.scan_code == kScanDown;
}

}  // namespace

MessageBoxKeys::Outcome MessageBoxKeys::press(KeyPair key) {
  if (key.character == kEnter || key.character == kSpace)
    return Outcome{false, answer_of(focused_)};
  if (buttons_ == DialogButtons::kOk) {
    if (key.character == kEscape || is_letter(key, 'o')) return Outcome{false, true};
    return Outcome{};
  }
  if (is_letter(key, 'y')) return Outcome{false, true};
  if (is_letter(key, 'n')) return Outcome{false, false};
  if (moves_focus(key)) {
    // Two buttons: every move goes to the other one.
    focused_ = 1 - focused_;
    return Outcome{true, std::nullopt};
  }
  return Outcome{};
}

}  // namespace platform::window
