// The key table: characters pass through (Ctrl+letter mapped back to the letter), keys without a
// character get the scan codes of the PC keyboard (set 1), and the keys that act at once become
// commands instead of key pairs.
#include "platform/window/key_mapping.h"

#include "platform/core/key_codes.h"

namespace platform::window {
namespace {

constexpr uint8_t kDeleteCharacter = 127;
constexpr uint8_t kScanDelete = 83;

KeyAction queued(uint8_t character, uint8_t scan_code) {
  return KeyAction{KeyCommand::kQueue, KeyPair{character, scan_code}};
}

// Scan code of a special key, 0 when it has none (modifiers, Num Lock).
uint8_t scan_code_of(int special_key) {
  // F1 to F10 have the scan codes 59 to 68; F11 and F12 came later and lie apart.
  if (special_key >= kKeyF1 && special_key <= kKeyF10)
    return static_cast<uint8_t>(58 + special_key);
  switch (special_key) {
    case kKeyF11:
      return 133;
    case kKeyF12:
      return 134;
    case kKeyHome:
      return 71;
    case kKeyUp:
      return 72;
    case kKeyPageUp:
      return 73;
    case kKeyLeft:
      return 75;
    case kKeyBegin:
      return 76;
    case kKeyRight:
      return 77;
    case kKeyEnd:
      return 79;
    case kKeyDown:
      return 80;
    case kKeyPageDown:
      return 81;
    case kKeyInsert:
      return 82;
    case kKeyDelete:
      return kScanDelete;
    default:
      return 0;
  }
}

}  // namespace

KeyAction map_character_key(uint8_t character, int modifiers) {
  // Alt+Enter is taken from the second connection, where its key repeats can be told apart.
  if (character == kEnter && (modifiers & kModifierAlt) != 0) return KeyAction{};
  if (character == kDeleteCharacter) return queued(0, kScanDelete);
  if ((modifiers & kModifierCtrl) != 0 && character >= 1 && character <= 26) {
    // X folds Ctrl+letter into the control codes 1 to 26. Backspace, Tab and Enter (and Ctrl+H,
    // Ctrl+I, Ctrl+M, which X cannot tell from them) keep their codes; Ctrl+J is Enter too.
    if (character == kBackspace || character == kTab || character == kEnter) {
      return queued(character, 0);
    }
    if (character == kLineFeed) return queued(kEnter, 0);
    const uint8_t first_letter = (modifiers & kModifierShift) != 0 ? 'A' : 'a';
    return queued(static_cast<uint8_t>(first_letter + character - 1), 0);
  }
  if (character == kLineFeed) return queued(kEnter, 0);
  return queued(character, 0);
}

KeyAction map_special_key(int special_key, int modifiers) {
  if (special_key == kKeyNumLock) {
    return (modifiers & kModifierCtrl) != 0 ? KeyAction{KeyCommand::kPause, {}} : KeyAction{};
  }
  const uint8_t scan_code = scan_code_of(special_key);
  if (scan_code == 0) return KeyAction{};
  return queued(0, scan_code);
}

KeyAction map_listener_key(uint32_t keysym, bool ctrl, bool alt, bool is_repeat) {
  switch (keysym) {
    case kKeysymPause:
      return KeyAction{ctrl ? KeyCommand::kClose : KeyCommand::kPause, {}};
    case kKeysymBreak:
      return KeyAction{KeyCommand::kClose, {}};
    case kKeysymScrollLock:
      return ctrl ? KeyAction{KeyCommand::kClose, {}} : KeyAction{};
    case kKeysymReturn:
    case kKeysymKeypadEnter:
      if (alt && !is_repeat) return KeyAction{KeyCommand::kFullScreenStep, {}};
      return KeyAction{};
    default:
      return KeyAction{};
  }
}

}  // namespace platform::window
