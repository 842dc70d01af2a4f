// The key table: the keys that act at once become commands, characters pass through (Ctrl+letter
// as the letter), and keys without a character get the scan codes of the PC keyboard (set 1).
#include "platform/window/key_mapping.h"

#include "platform/core/key_codes.h"

namespace platform::window {
namespace {

constexpr uint8_t kDeleteCharacter = 127;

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
  if (keysym >= kKeysymF1 && keysym <= kKeysymF10)
    return static_cast<uint8_t>(kScanF1 + keysym - kKeysymF1);
  switch (keysym) {
    case kKeysymF11:
      return kScanF11;
    case kKeysymF12:
      return kScanF12;
    case kKeysymHome:
    case kKeysymKeypadHome:
      return kScanHome;
    case kKeysymUp:
    case kKeysymKeypadUp:
      return kScanUp;
    case kKeysymPageUp:
    case kKeysymKeypadPageUp:
      return kScanPageUp;
    case kKeysymLeft:
    case kKeysymKeypadLeft:
      return kScanLeft;
    case kKeysymKeypadBegin:
      return kScanKeypadCentre;
    case kKeysymRight:
    case kKeysymKeypadRight:
      return kScanRight;
    case kKeysymEnd:
    case kKeysymKeypadEnd:
      return kScanEnd;
    case kKeysymDown:
    case kKeysymKeypadDown:
      return kScanDown;
    case kKeysymPageDown:
    case kKeysymKeypadPageDown:
      return kScanPageDown;
    case kKeysymInsert:
    case kKeysymKeypadInsert:
      return kScanInsert;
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
