// Times a whole in-process run of the main routine for the largest valid layout, Z = 996,
// p' = 2, y1 = 83, with "+" taken at every animation step so that the delay soon reaches 0 and the
// run measures the drawing, not the waits. Prints the time per animation step.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/host.h"
#include "platform/core/key_queue.h"
#include "platform/core/layer_state.h"
#include "winding/program_state.h"
#include "winding/winding_main.h"

namespace {

struct RunParked {};

// A virtual clock, typed answers to the three inputs, "+" at every step, a key for each wait of
// the end, and a park that unwinds the run.
class BenchHost : public platform::Host {
 public:
  int64_t now_ms() override { return clock_ms_; }
  void sleep_ms(int64_t milliseconds) override { clock_ms_ += milliseconds; }
  bool ask_continue(const platform::ErrorReport&) override { return true; }
  [[noreturn]] void park_program_thread() override { throw RunParked{}; }
  void waiting_for_key() override {
    if (!platform::key_queue().empty()) return;
    if (typed_position_ < kTyped.size()) {
      press(kTyped[typed_position_++]);
    } else if (platform::layer_state.program_thread.current_line == 361) {
      press('x');
    }
  }
  void before_key_poll() override {
    if (platform::layer_state.program_thread.current_line == 227) {
      ++steps;
      press('+');
    } else if (platform::layer_state.program_thread.current_line == 360 &&
               platform::key_queue().empty()) {
      press('y');
    }
  }

  int64_t steps = 0;

 private:
  static void press(char character) {
    platform::key_queue().push({static_cast<uint8_t>(character), 0});
  }
  static constexpr std::string_view kTyped = "996\r2\r83\r";
  size_t typed_position_ = 0;
  int64_t clock_ms_ = 0;
};

void BM_WholeRun(benchmark::State& state) {
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchHost host;
    platform::install_host(&host);
    platform::reset_layer();
    winding::reset_program_state();
    state.ResumeTiming();
    try {
      winding::winding_main();
    } catch (const RunParked&) {
    }
    steps += host.steps;
    platform::install_host(nullptr);
  }
  state.counters["steps_per_run"] =
      benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations()));
  state.counters["time_per_step"] = benchmark::Counter(
      static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
