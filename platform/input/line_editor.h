// The line editor behind numeric input: echoes the typed bytes at the text cursor, takes a byte
// out again as soon as the entry rules refuse it, keeps the destination equal to the value of the
// entry shown, and ends on Enter or on a stop request.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/input/entry_validation.h"

namespace platform {

inline constexpr size_t kMaxEntryBytes = 255;

using EntryRules = EntryCheck (*)(std::string_view entry);

enum class EditorEnd { kEnter, kStopRequested };

struct EditorResult {
  EditorEnd end = EditorEnd::kEnter;
  std::string entry;  // the entry as it stands on the screen
};

// Runs the editor for one float destination under the given entry rules. On a stop request it
// returns at once and leaves the screen as it stands, the input cursor included.
EditorResult edit_line(float& destination, EntryRules rules);

}  // namespace platform
