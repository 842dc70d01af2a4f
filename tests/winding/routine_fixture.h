// Runs the main routine in-process on the test thread with a scripted host: the answers to the
// three inputs are typed one key at a time while the line editor waits, keys can be handed to
// the animation steps, and the two keys of the end are pressed (with hooks to look at the screen
// first). The run ends when the program thread parks, which the test host turns into an
// exception.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/screen.h"
#include "support/test_host.h"

namespace winding_testing {

class ScriptedHost : public testing_support::TestHost {
 public:
  void sleep_ms(int64_t milliseconds) override;
  void waiting_for_key() override;
  void before_key_poll() override;

  // Typed into the line editor, one key per wait: "24\r4\r5\r".
  std::string typed;
  size_t typed_position = 0;
  // Called once when the line editor first waits for a key (line 52), before anything is typed.
  std::function<void()> at_first_input;
  // Called at the poll of each animation step (1, 2, ...), before the poll; may push keys.
  std::function<void(int step)> on_step;
  // Called once when the program first polls for the key that leaves the finished diagram, and
  // once when the end prompt waits for its key.
  std::function<void()> before_first_end_key;
  std::function<void()> at_end_prompt;
  // Each sleep advances the clock by at least this much, to pass very long waits quickly.
  int64_t minimum_sleep_ms = 0;
  // Keeps the list of sleeps short in long runs.
  bool record_sleeps = true;

  // Clock at each step poll, for the wait of each step.
  std::vector<int64_t> step_clock_ms;
  bool first_input_seen = false;
  bool first_end_key_pressed = false;
  bool end_prompt_answered = false;
};

// Pushes one ordinary key.
void press(char character);

// The character painted in a text cell (row and column 1-based): '*' when a pole line crosses
// the cell, '?' when it shows no glyph of the font in one colour over index 0.
char cell_character(int32_t row, int32_t column);
// The colour of the glyph pixels in a cell; 0 for a blank cell.
uint32_t cell_colour(int32_t row, int32_t column);
// The characters of columns first to last of a row.
std::string row_text(int32_t row, int32_t first, int32_t last);

// The palette index of one pixel of the screen.
inline uint8_t pixel(int32_t x, int32_t y) {
  return platform::screen().pixel(x, y);
}

class RoutineRun {
 public:
  RoutineRun();
  ~RoutineRun();
  // Runs the routine with the given answers (each ended by Enter) until it parks.
  void run(const std::string& z, const std::string& poles, const std::string& pitch);
  ScriptedHost host;
};

}  // namespace winding_testing
