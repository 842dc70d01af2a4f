// Character codes of the keys that act on an entry or a message box rather than being typed, and
// the scan codes (PC keyboard, set 1) of the keys that type no character.
#pragma once

#include <cstdint>

namespace platform {

enum KeyCode : uint8_t { kBackspace = 8, kTab = 9, kLineFeed = 10, kEnter = 13, kEscape = 27 };

// F1 to F10 lie in a row from kScanF1; F11 and F12 came later and lie apart.
enum ScanCode : uint8_t {
  kScanF1 = 59,
  kScanF10 = 68,
  kScanHome = 71,
  kScanUp = 72,
  kScanPageUp = 73,
  kScanLeft = 75,
  kScanKeypadCentre = 76,  // keypad 5 with Num Lock off
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPageDown = 81,
  kScanInsert = 82,
  kScanDelete = 83,
  kScanF11 = 133,
  kScanF12 = 134,
};

}  // namespace platform
