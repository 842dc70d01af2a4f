// The wait for a key after the final clean-up, run for real on a thread of its own with keys,
// pauses and stops sent from the test's thread: between its polls the wait sleeps on the program
// thread's wake-up call with no time limit, so a wake-up that is lost hangs the test; the first
// key ends it, a pause holds it until the next key (which the pause uses up), and a stop ends the
// run there without the end prompt.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "platform/core/key_queue.h"
#include "platform/core/layer_state.h"
#include "platform/core/thread_wakeups.h"
#include "platform/core/verbs.h"
#include "routine_fixture.h"
#include "winding/program_state.h"
#include "winding/winding_main.h"

namespace {

constexpr int kKeyWaitLine = 360;
constexpr int kRepeats = 5;
// Far beyond what the program needs on a busy machine: a wait that lasts this long has failed.
constexpr auto kGiveUpAfter = std::chrono::seconds(60);

// The scripted host of the routine tests, but no key is pressed for the wait at line 360: the
// test sends it. The tight loop sleeps as the window's host does, and a pause holds in real time.
class WaitingHost : public winding_testing::ScriptedHost {
 public:
  void before_key_poll() override {
    if (platform::layer_state.program_thread.current_line == kKeyWaitLine)
      first_end_key_pressed = true;
    ScriptedHost::before_key_poll();
  }
  void idle_key_wait() override {
    idle_waits.fetch_add(1);
    platform::program_thread_wake().wait_ms(-1);
  }
  void sleep_ms(int64_t milliseconds) override {
    if (platform::layer_state.program_thread.current_line == kKeyWaitLine && milliseconds > 0) {
      pause_slices.fetch_add(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ScriptedHost::sleep_ms(milliseconds);
  }
  void waiting_for_key() override {
    if (platform::layer_state.program_thread.current_line == 361) reached_end_prompt = true;
    ScriptedHost::waiting_for_key();
  }

  std::atomic<int> idle_waits{0};
  std::atomic<int> pause_slices{0};
  std::atomic<bool> reached_end_prompt{false};
};

class EndKeyWait : public ::testing::Test {
 protected:
  // A failed wait leaves the routine running, paused or waiting for good: a stop ends it there, so
  // the test ends with the wait's failure rather than hang at the join.
  void TearDown() override {
    if (!program.joinable()) return;
    platform::request_stop();
    join();
  }

  // Runs the routine (Z = 24, p' = 4, y1 = 5) on its own thread until it waits at line 360.
  void start() {
    host = std::make_unique<WaitingHost>();
    host->typed = "24\r4\r5\r";
    host->record_sleeps = false;
    platform::install_host(host.get());
    platform::reset_layer();
    winding::reset_program_state();
    std::promise<void> ended;
    run_ended = ended.get_future();
    program = std::thread([ended = std::move(ended)]() mutable {
      try {
        winding::winding_main();
      } catch (const testing_support::ProgramThreadParked&) {
      }
      ended.set_value();
    });
    wait_until([this] { return host->idle_waits.load() >= 1; });
  }

  // Sleeps until the routine has ended, then joins its thread. Fails instead of hanging when the
  // routine never ends.
  void finish() {
    const bool ended = run_ended.wait_for(kGiveUpAfter) == std::future_status::ready;
    ASSERT_TRUE(ended) << "the program never got there";
    join();
  }

  void join() {
    program.join();
    platform::install_host(nullptr);
  }

  // Fails instead of hanging when the program never gets there. A failure returns from the helper
  // only (as from start and finish): callers wrap it in ASSERT_NO_FATAL_FAILURE, and TearDown lets
  // the routine go.
  static void wait_until(const std::function<bool()>& condition) {
    const auto give_up = std::chrono::steady_clock::now() + kGiveUpAfter;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > give_up) {
        FAIL() << "the program never got there";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static void press(char character) { platform::press_key({static_cast<uint8_t>(character), 0}); }

  std::unique_ptr<WaitingHost> host;
  std::thread program;
  std::future<void> run_ended;
};

TEST_F(EndKeyWait, TheFirstKeyEndsTheWait) {
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FALSE(host->reached_end_prompt);
    press('k');
    ASSERT_NO_FATAL_FAILURE(finish());
    EXPECT_TRUE(host->reached_end_prompt);
    EXPECT_TRUE(platform::close_requested()) << "the end prompt was answered";
  }
}

TEST_F(EndKeyWait, APauseHoldsTheWaitAndUsesUpTheKeyThatEndsIt) {
  ASSERT_NO_FATAL_FAILURE(start());
  platform::request_pause();
  ASSERT_NO_FATAL_FAILURE(wait_until([this] { return host->pause_slices.load() > 0; }));
  // Counted while the pause holds the program thread: once "a" ends it, the thread may be back in
  // the wait before this thread runs again.
  const int waits_before = host->idle_waits.load();
  press('a');
  // Back in the wait after the pause: the poll before it found the queue empty.
  ASSERT_NO_FATAL_FAILURE(wait_until([&] { return host->idle_waits.load() > waits_before; }));
  EXPECT_FALSE(host->reached_end_prompt) << "the key that ended the pause is used up";
  EXPECT_TRUE(platform::key_queue().empty());
  press('b');
  ASSERT_NO_FATAL_FAILURE(finish());
  EXPECT_TRUE(host->reached_end_prompt);
}

// The sleeps only vary where the program thread stands as each one comes: the pause is requested
// before "a", which ends it, and "b" ends the wait, whichever way the threads run.
TEST_F(EndKeyWait, PauseAndKeysOneMillisecondApart) {
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    ASSERT_NO_FATAL_FAILURE(start());
    platform::request_pause();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    press('a');
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    press('b');
    ASSERT_NO_FATAL_FAILURE(finish());
    EXPECT_TRUE(host->reached_end_prompt);
    EXPECT_FALSE(platform::pause_requested());
  }
}

TEST_F(EndKeyWait, AStopEndsTheRunAtTheWait) {
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    ASSERT_NO_FATAL_FAILURE(start());
    platform::request_stop();
    ASSERT_NO_FATAL_FAILURE(finish());
    EXPECT_FALSE(host->reached_end_prompt);
    EXPECT_FALSE(platform::close_requested()) << "a stop ends the run without the prompt";
    EXPECT_NE(platform::exit_acknowledged() & platform::kProgramThreadParked, 0u);
  }
}

}  // namespace
