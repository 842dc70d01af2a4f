// The window host's tight key wait: it has no time limit, so each event that can end or serve it
// (a key, a pause, a close, the close button, a stop) must wake it, whether it comes during the
// wait or between the poll and the wait. A lost wake-up hangs the test. The wait and the sleeps
// are announced to the main-loop thread; a zero-length sleep is only a yield.
#include "platform/window/window_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/thread_wakeups.h"
#include "platform/core/verbs.h"
#include "platform/window/program_waits.h"
#include "support/test_host.h"

namespace {

using platform::window::program_waits;
using platform::window::ProgramWaits;

struct WakingEvent {
  const char* what;
  std::function<void()> send;
};

const WakingEvent kWakingEvents[] = {
    {"a key",
     [] {
       platform::press_key({'k', 0});
     }},
    {"a pause", [] { platform::request_pause(); }},
    {"a close", [] { platform::request_close(); }},
    {"the close button", [] { platform::request_close(); }},
    {"a stop", [] { platform::request_stop(); }},
};

class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::program_thread_wake().consume(); }
  testing_support::LayerFixture layer;
  platform::window::WindowHost host;
};

TEST_F(WindowHostTest, EveryEventEndsTheTightKeyWait) {
  for (const WakingEvent& event : kWakingEvents) {
    SCOPED_TRACE(event.what);
    platform::reset_layer();
    std::thread waiter([this] { host.idle_key_wait(); });
    while (!ProgramWaits::is_waiting(program_waits().word())) std::this_thread::yield();
    // Makes it likelier that the waiter sleeps by now. Should the event come before it sleeps (a
    // busy machine), it must end the wait all the same, so the test holds either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    event.send();
    waiter.join();
    EXPECT_FALSE(ProgramWaits::is_waiting(program_waits().word()));
  }
}

TEST_F(WindowHostTest, AnEventBetweenThePollAndTheWaitEndsItAtOnce) {
  for (const WakingEvent& event : kWakingEvents) {
    SCOPED_TRACE(event.what);
    platform::reset_layer();
    event.send();
    host.idle_key_wait();
  }
}

TEST_F(WindowHostTest, SleepsAreAnnouncedAndAYieldIsNot) {
  const uint64_t before = program_waits().word();
  host.sleep_ms(0);
  EXPECT_EQ(program_waits().word(), before);
  host.sleep_ms(1);
  EXPECT_EQ(program_waits().word(), before + 2) << "one wait begun and ended";
}

}  // namespace
