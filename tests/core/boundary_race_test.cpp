// A pause or a stop requested while the program thread passes a statement boundary is never lost:
// either the boundary serves it, or event_pending is still set afterwards so that the next boundary
// does. The boundary clears event_pending and then reads the request words, while a request sets
// its word and then event_pending: with weaker orders than sequential consistency on both sides,
// the clear can land after a request whose word the read missed (store buffering), and the
// request then waits for some unrelated event.
//
// Two threads meet in many short rounds, the requester shifted by a few spins each round so the
// two sides cross at every offset.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/core/layer_state.h"
#include "platform/core/runtime_errors.h"
#include "platform/core/verbs.h"
#include "support/test_host.h"

namespace {

using testing_support::ProgramThreadParked;

// A pause ends in its first sleep, as a key press would end it.
class ReleasingHost : public testing_support::TestHost {
 public:
  void sleep_ms(int64_t /*milliseconds*/) override { platform::press_key({'k', 0}); }
};

struct Request {
  const char* name;
  std::function<void()> send;
  std::function<bool()> still_set;
};

void PrintTo(const Request& request, std::ostream* out) {
  *out << request.name;
}

class BoundaryRace : public ::testing::TestWithParam<Request> {
 protected:
  BoundaryRace() { platform::install_host(&host_); }
  ~BoundaryRace() override { platform::install_host(nullptr); }
  ReleasingHost host_;
};

void spin(int count) {
  for (int i = 0; i < count; ++i) asm volatile("" ::: "memory");
}

TEST_P(BoundaryRace, ARequestCrossingTheBoundaryIsServedOrStaysPending) {
  constexpr int kRounds = 200'000;
  std::atomic<int> start{0};
  std::atomic<int> done{0};
  std::thread program([&] {
    for (int round = 1; round <= kRounds; ++round) {
      while (start.load(std::memory_order_acquire) != round) {
      }
      try {
        platform::process_events(1);
      } catch (const ProgramThreadParked&) {
      }
      done.store(round, std::memory_order_release);
    }
  });
  int lost = 0;
  for (int round = 1; round <= kRounds; ++round) {
    platform::reset_layer_state();
    platform::layer_state.event_pending.store(true);
    start.store(round, std::memory_order_release);
    spin(round % 128);
    GetParam().send();
    while (done.load(std::memory_order_acquire) != round) {
    }
    if (GetParam().still_set() && !platform::layer_state.event_pending.load()) ++lost;
  }
  program.join();
  EXPECT_EQ(lost, 0) << "requests left set with event_pending clear, in " << kRounds << " rounds";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BoundaryRace,
    ::testing::Values(
        Request{"Pause", platform::request_pause, [] { return platform::pause_requested(); }},
        // A stop that the boundary saw has parked the thread, which acknowledged its exit.
        Request{"Stop", platform::request_stop,
                [] {
                  return platform::stop_requested() &&
                         (platform::exit_acknowledged() & platform::kProgramThreadParked) == 0;
                }}),
    [](const ::testing::TestParamInfo<Request>& param) { return std::string(param.param.name); });

}  // namespace
