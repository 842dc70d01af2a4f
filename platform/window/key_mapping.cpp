// The key table: the keys that act at once become commands, characters pass through (Ctrl+letter
// as the letter), and keys without a character get the scan codes of the PC keyboard (set 1).
#include "platform/window/key_mapping.h"

#include "platform/core/key_codes.h"

namespace platform::window {
namespace {

constexpr uint8_t kDeleteCharacter = 127;
constexpr uint8_t kScanDelete = 83;

KeyAction queued(uint8_t character, uint8_t scan_code) {
  return KeyAction{KeyCommand::kQueue, KeyPair{character, scan_code}};
}

KeyAction command(KeyCommand what) {
  return KeyAction{what, {}};
}

bool is_latin_letter(uint32_t keysym) {
  return (keysym >= 'a' && keysym <= 'z') || (keysym >= 'A' && keysym <= 'Z');
}

// Scan code of a key without a character, 0 when it has none (modifiers, Caps Lock, Print).
uint8_t scan_code_of(uint32_t keysym) {
  // F1 to F10 have the scan codes 59 to 68; F11 and F12 came later and lie apart.
  if (keysym >= kKeysymF1 && keysym <= kKeysymF10)
    return static_cast<uint8_t>(59 + keysym - kKeysymF1);
  switch (keysym) {
    case kKeysymF11:
      return 133;
    case kKeysymF12:
      return 134;
    case kKeysymHome:
    case kKeysymKeypadHome:
      return 71;
    case kKeysymUp:
    case kKeysymKeypadUp:
      return 72;
    case kKeysymPageUp:
    case kKeysymKeypadPageUp:
      return 73;
    case kKeysymLeft:
    case kKeysymKeypadLeft:
      return 75;
    case kKeysymKeypadBegin:
      return 76;
    case kKeysymRight:
    case kKeysymKeypadRight:
      return 77;
    case kKeysymEnd:
    case kKeysymKeypadEnd:
      return 79;
    case kKeysymDown:
    case kKeysymKeypadDown:
      return 80;
    case kKeysymPageDown:
    case kKeysymKeypadPageDown:
      return 81;
    case kKeysymInsert:
    case kKeysymKeypadInsert:
      return 82;
    case kKeysymDelete:
    case kKeysymKeypadDelete:
      return kScanDelete;
    default:
      return 0;
  }
}

// The keys that act at once, or kQueue when the press is none of them.
KeyAction immediate_action(const KeyStroke& press) {
  switch (press.keysym) {
    case kKeysymPause:
      return command(press.ctrl ? KeyCommand::kClose : KeyCommand::kPause);
    case kKeysymBreak:
      return command(KeyCommand::kClose);
    case kKeysymScrollLock:
      return command(press.ctrl ? KeyCommand::kClose : KeyCommand::kNone);
    case kKeysymNumLock:
      return command(press.ctrl ? KeyCommand::kPause : KeyCommand::kNone);
    case kKeysymReturn:
    case kKeysymKeypadEnter:
      // Alt+Enter is never queued; a held one steps the view once.
      if (press.alt)
        return command(press.is_repeat ? KeyCommand::kNone : KeyCommand::kFullScreenStep);
      return command(KeyCommand::kQueue);
    default:
      return command(KeyCommand::kQueue);
  }
}

}  // namespace

KeyAction map_key_press(const KeyStroke& press) {
  const KeyAction immediate = immediate_action(press);
  if (immediate.command != KeyCommand::kQueue) return immediate;
  // X folds Ctrl+letter into a control code; the keysym still names the letter, in the case that
  // Shift and Caps Lock give it. Ctrl+J alone stays a line end, like Ctrl+Enter.
  if (press.ctrl && (press.keysym == 'j' || press.keysym == 'J')) return queued(kEnter, 0);
  if (press.ctrl && is_latin_letter(press.keysym)) {
    return queued(static_cast<uint8_t>(press.keysym), 0);
  }
  if (press.text >= 0) {
    const auto character = static_cast<uint8_t>(press.text);
    if (character == kDeleteCharacter) return queued(0, kScanDelete);
    if (character == kLineFeed) return queued(kEnter, 0);
    return queued(character, 0);
  }
  const uint8_t scan_code = scan_code_of(press.keysym);
  if (scan_code == 0) return KeyAction{};
  return queued(0, scan_code);
}

}  // namespace platform::window
