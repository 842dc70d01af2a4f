// Headless runs of small routines of our own: where the run stops idle, how the scripted keys and
// answers reach the program, the virtual clock, and how each kind of end is reported.
#include "platform/headless/headless_run.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <sstream>
#include <string>

#include "platform/core/host.h"
#include "platform/core/runtime_errors.h"
#include "platform/core/screen.h"
#include "platform/core/verbs.h"
#include "platform/headless/image_dump.h"
#include "platform/input/input_services.h"
#include "platform/text/text_services.h"

namespace {

using headless::RunEndKind;

float typed_value = -1.0f;
int64_t clock_after_wait = -1;
std::string collected_keys;

// Lines 52 and 361 of the program in miniature: a prompt, an input, the end.
void input_then_end() {
  platform::replace_screen(platform::ScreenKind::kGraphics);
  platform::layer_state.program_thread.current_line = 52;
  platform::print_string(" Z=", platform::NewLine::kNo);
  platform::input_values(typed_value);
  if (platform::stop_requested()) platform::end_program_thread();
  platform::layer_state.program_thread.current_line = 361;
  platform::end_statement();
}

void reports_then_end() {
  platform::layer_state.program_thread.current_line = 10;
  platform::post_runtime_error(platform::kIllegalFunctionCall);
  platform::post_runtime_error(platform::kSubscriptOutOfRange);  // only the first one counts
  platform::process_events(10);
  platform::layer_state.program_thread.current_line = 20;
  platform::post_runtime_error(platform::kSubscriptOutOfRange);
  platform::process_events(20);
  platform::layer_state.program_thread.current_line = 361;
  platform::end_statement();
}

void timed_wait_then_end() {
  platform::layer_state.program_thread.current_line = 300;
  platform::delay_seconds(2.5);
  clock_after_wait = platform::host().now_ms();
  platform::layer_state.program_thread.current_line = 361;
  platform::end_statement();
}

// Line 360: any key leaves the finished picture.
void key_wait_then_end() {
  platform::layer_state.program_thread.current_line = 360;
  while (platform::string_equal(platform::inkey_string(), "") != 0) {
  }
  platform::layer_state.program_thread.current_line = 361;
  platform::end_statement();
}

// The animation's polls take whatever was typed ahead, without ever being idle.
void collect_keys_then_end() {
  platform::layer_state.program_thread.current_line = 227;
  for (int poll = 0; poll < 1000 && collected_keys.size() < 20; ++poll) {
    collected_keys += platform::inkey_string();
  }
  platform::layer_state.program_thread.current_line = 361;
  platform::end_statement();
}

void returns_early() {}

void critical_error() {
  platform::post_runtime_error(platform::kDivisionByZero);
}

// The arithmetic-fault signal, delivered to the program thread itself as a fault would be.
void arithmetic_fault() {
  pthread_kill(pthread_self(), SIGFPE);
}

// A tight polling loop at a line of its own: idle wherever it stands.
void key_wait_elsewhere_then_end() {
  platform::layer_state.program_thread.current_line = 123;
  while (platform::inkey_string().empty()) {
  }
  platform::layer_state.program_thread.current_line = 361;
  platform::end_statement();
}

struct RunOutcome {
  headless::RunEnd end;
  std::string events;  // every event line, the last one included
};

RunOutcome run(platform::MainRoutine routine, headless::Script script) {
  std::ostringstream events;
  headless::HeadlessHost host(std::move(script), events);
  const headless::RunEnd end = headless::run_headless(routine, host);
  return {end, events.str() + headless::event_line(end)};
}

TEST(HeadlessRun, EventsOfScriptedRuns) {
  struct Case {
    const char* name;
    platform::MainRoutine routine;
    headless::Script script;
    const char* events;
  } const cases[] = {
      {"input with nothing typed", input_then_end, {}, "idle 52"},
      {"input ended, no key for the prompt", input_then_end, {"12\r", {}, {}}, "idle 361"},
      {"input, then a key for the prompt", input_then_end, {"12\r", {"x"}, {}}, "exit 0"},
      {"input typed while idle", input_then_end, {"", {"1", "2\r", "x"}, {}}, "exit 0"},
      {"refused key leaves the editor idle", input_then_end, {"", {"q"}, {}}, "idle 52"},
      {"reports answered yes by default",
       reports_then_end,
       {},
       "report 5 10 yes\nreport 9 20 yes\nidle 361"},
      {"No ends the run", reports_then_end, {"", {}, {false}}, "report 5 10 no\nexit 0"},
      {"answers in order",
       reports_then_end,
       {"", {}, {true, false}},
       "report 5 10 yes\nreport 9 20 no\nexit 0"},
      {"key wait with nothing typed", key_wait_then_end, {}, "idle 360"},
      {"key wait, one key", key_wait_then_end, {"", {"x"}, {}}, "idle 361"},
      {"key wait, two keys", key_wait_then_end, {"", {"x", "y"}, {}}, "exit 0"},
      {"keys typed ahead do not answer the prompt", key_wait_then_end, {"xy", {}, {}}, "idle 361"},
      {"timed wait", timed_wait_then_end, {"", {"x"}, {}}, "exit 0"},
      {"key wait at another line", key_wait_elsewhere_then_end, {}, "idle 123"},
      {"key wait at another line, one key",
       key_wait_elsewhere_then_end,
       {"", {"x"}, {}},
       "idle 361"},
      {"critical error", critical_error, {}, "exit 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.routine, c.script).events, c.events);
  }
}

// The signal handler parks the faulting thread and leaves the box and the end to the runner's
// thread; the parked thread is left behind, as the process would end.
TEST(HeadlessRun, ArithmeticFaultParksTheProgramThreadAndEndsTheRun) {
  std::ostringstream events;
  headless::HeadlessHost host({}, events);
  const headless::RunEnd end = headless::run_headless(arithmetic_fault, host);
  EXPECT_EQ(headless::event_line(end), "exit 0");
  EXPECT_TRUE(host.program_thread_blocked());
  EXPECT_EQ(platform::raised_critical_error(), platform::kDivisionByZero);
  EXPECT_EQ(events.str(), "") << "no report: the critical box is not a runtime-error report";
}

TEST(HeadlessRun, TheProgramGetsTheValueTyped) {
  typed_value = -1.0f;
  run(input_then_end, {"", {"1", "2\r"}, {}});
  EXPECT_EQ(typed_value, 12.0f);
}

TEST(HeadlessRun, SleepsAdvanceTheVirtualClock) {
  clock_after_wait = -1;
  run(timed_wait_then_end, {});
  EXPECT_EQ(clock_after_wait, 2500);
}

TEST(HeadlessRun, KeysTypedAheadAreNeverDropped) {
  collected_keys.clear();
  const std::string typed = "abcdefghijklmnopqrst";  // more than the queue's 15
  EXPECT_EQ(run(collect_keys_then_end, {typed, {}, {}}).events, "idle 361");
  EXPECT_EQ(collected_keys, typed);
}

TEST(HeadlessRun, ARoutineThatReturnsIsNoEndOfTheProgram) {
  EXPECT_EQ(run(returns_early, {}).end.kind, RunEndKind::kRoutineReturned);
}

// The run stops idle in the editor with its input cursor on the screen, right of " Z=".
TEST(HeadlessRun, IdleDumpShowsTheInputCursor) {
  ASSERT_EQ(run(input_then_end, {}).events, "idle 52");
  const std::string image = headless::index_image(platform::screen());
  const size_t header = std::string("P5\n640 350\n15\n").size();
  ASSERT_EQ(image.size(), header + 640u * 350u);
  for (size_t y = 0; y < 14; ++y) {
    for (size_t x = 24; x < 32; ++x) {
      ASSERT_EQ(image[header + y * 640 + x], 15) << x << "," << y;
    }
  }
  const std::string colours = headless::rgb_image(platform::screen());
  const size_t rgb_header = std::string("P6\n640 350\n255\n").size();
  EXPECT_EQ(colours.substr(rgb_header + 3 * 24, 3), "\xFF\xFF\xFF") << "index 15 is white";
  EXPECT_EQ(colours.substr(rgb_header + 3 * 40, 3), std::string(3, '\0')) << "index 0 is black";
}

}  // namespace
