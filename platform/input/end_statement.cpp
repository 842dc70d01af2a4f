// The end of the run: the end prompt alone on the bottom text row, then a wait for a key pressed
// after the prompt appeared, then the close request.
#include "platform/core/host.h"
#include "platform/core/runtime_errors.h"
#include "platform/core/screen.h"
#include "platform/core/verbs.h"
#include "platform/input/input_services.h"

namespace platform {
namespace {
constexpr int64_t kFreshKeyPollMs = 100;
}  // namespace

void end_statement() {
  // 1. The text view becomes the bottom row alone, with the cursor at its column 1.
  Screen& target = screen();
  target.text_view = TextView{kTextRows, kTextRows};
  target.text_cursor = TextCursor{kTextRows, 1, false};
  // 2. The new line scrolls the one-row view, which clears the whole row.
  print_string(Text(), NewLine::kYes);
  // 3. The prompt.
  print_string("Press any key to continue", NewLine::kNo);
  // 4. Keys typed before the prompt appeared do not answer it.
  while (!take_key_text().empty()) host().sleep_ms(0);
  // 5. A fresh key; a stop request ends the run from here without it.
  for (;;) {
    host().waiting_for_key();
    host().sleep_ms(kFreshKeyPollMs);
    if (stop_requested()) end_program_thread();
    if (!take_key_text().empty()) break;
  }
  // 6. The close request; the program thread then parks for good.
  request_close();
  end_program_thread();
}

}  // namespace platform
