// The scripted host, the screen reader and the run of the routine for the routine's tests.
#include "routine_fixture.h"

#include <gtest/gtest.h>

#include "platform/core/key_queue.h"
#include "platform/core/layer_state.h"
#include "platform/text/text_grid.h"
#include "support/screen_reading.h"
#include "winding/program_state.h"
#include "winding/winding_main.h"

namespace winding_testing {
namespace {
// The three statement lines at which the line editor waits for the answers to Z, p' and y1.
bool is_input_line(int32_t line) {
  return line == 52 || line == 55 || line == 58;
}
// No text is printed in green, the colour of the pole lines.
constexpr uint32_t kPoleLineColour = 2;
}  // namespace

void press(char character) {
  platform::key_queue().push({static_cast<uint8_t>(character), 0});
}

// The clock advances by at least minimum_sleep_ms, but the sleep is recorded with the length that
// was asked for.
void ScriptedHost::sleep_ms(int64_t milliseconds) {
  clock_ms += std::max(milliseconds, minimum_sleep_ms);
  if (record_sleeps) sleeps.push_back(milliseconds);
}

void ScriptedHost::waiting_for_key() {
  if (!platform::key_queue().empty()) return;
  if (is_input_line(platform::layer_state.program_thread.current_line)) {
    if (!first_input_seen) {
      first_input_seen = true;
      if (at_first_input) at_first_input();
    }
    if (typed_position < typed.size()) press(typed[typed_position++]);
    return;
  }
  if (platform::layer_state.program_thread.current_line == 361 && !end_prompt_answered) {
    end_prompt_answered = true;
    if (at_end_prompt) at_end_prompt();
    press('x');
  }
}

void ScriptedHost::before_key_poll() {
  // The clock is recorded before on_step runs, so the step number passed to on_step is 1 at the
  // first poll, and keys it pushes are ready for this very poll.
  if (platform::layer_state.program_thread.current_line == 227) {
    step_clock_ms.push_back(clock_ms);
    if (on_step) on_step(static_cast<int>(step_clock_ms.size()));
  } else if (platform::layer_state.program_thread.current_line == 360 && !first_end_key_pressed) {
    first_end_key_pressed = true;
    if (before_first_end_key) before_first_end_key();
    // 'y' is pressed only if before_first_end_key did not queue a key of its own.
    if (platform::key_queue().empty()) press('y');
  }
}

char cell_character(int32_t row, int32_t column) {
  const platform::Screen& image = platform::screen();
  bool crossed_by_pole_line = false;
  // The pole-line check takes precedence over any glyph, so a cell that a pole line crosses reads
  // '*' even when text is under it.
  platform::for_each_cell_pixel(row, column, [&](platform::CellPixel p) {
    crossed_by_pole_line = crossed_by_pole_line || image.pixel(p.x, p.y) == kPoleLineColour;
  });
  if (crossed_by_pole_line) return '*';
  const uint32_t colour = cell_colour(row, column);
  // The codes 32 to 126 are tried in order, in the cell's first lit colour. A blank cell has
  // colour 0 and matches the space at 32. If no code matches, the result is '?'.
  for (int code = 32; code < 127; ++code) {
    if (testing_support::cell_shows(row, column, static_cast<uint8_t>(code), colour)) {
      return static_cast<char>(code);
    }
  }
  return '?';
}

uint32_t cell_colour(int32_t row, int32_t column) {
  const platform::Screen& image = platform::screen();
  uint32_t first_lit = 0;
  platform::for_each_cell_pixel(row, column, [&](platform::CellPixel p) {
    // The first non-zero pixel in the cell's scan order sets the colour. Later pixels are ignored,
    // so a cell lit in two colours reports only the first.
    if (first_lit == 0) first_lit = image.pixel(p.x, p.y);
  });
  return first_lit;
}

std::string row_text(int32_t row, int32_t first, int32_t last) {
  std::string text;
  for (int32_t column = first; column <= last; ++column) text += cell_character(row, column);
  return text;
}

// The host is installed first, and then the layer and the program state are reset, so each run
// starts from fresh global state rather than from what earlier tests left behind.
RoutineRun::RoutineRun() {
  platform::install_host(&host);
  platform::reset_layer();
  winding::reset_program_state();
}

RoutineRun::~RoutineRun() {
  // The host is removed so that no later code calls into this run's host after it is destroyed.
  platform::install_host(nullptr);
}

void RoutineRun::run(const std::string& z, const std::string& poles, const std::string& pitch) {
  // For example, "24", "4" and "5" become "24\r4\r5\r", one key per wait of the line editor.
  host.typed = z + "\r" + poles + "\r" + pitch + "\r";
  try {
    winding::winding_main();
  } catch (const testing_support::ProgramThreadParked&) {
    return;
  }
}

}  // namespace winding_testing
