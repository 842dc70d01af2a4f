// A host for unit tests: a virtual clock that every sleep advances at once, scripted answers to
// error reports (Yes once they run out), and a program thread that "parks" by throwing, so a test
// can run a routine to its end and go on.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/host.h"
#include "platform/core/key_queue.h"
#include "platform/core/layer_state.h"
#include "platform/core/screen.h"

namespace testing_support {

struct ProgramThreadParked {};

class TestHost : public platform::Host {
 public:
  int64_t now_ms() override { return clock_ms; }
  void sleep_ms(int64_t milliseconds) override {
    clock_ms += milliseconds;
    sleeps.push_back(milliseconds);
  }
  bool ask_continue(const platform::ErrorReport& report) override {
    reports.push_back(report);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  [[noreturn]] void park_program_thread() override { throw ProgramThreadParked{}; }

  int64_t clock_ms = 0;
  std::vector<int64_t> sleeps;
  std::vector<platform::ErrorReport> reports;
  std::deque<bool> answers;
};

// Installs a fresh TestHost and puts the layer's state, the key queue and the screen back to their
// start values. Use as a member of a test fixture.
class LayerFixture {
 public:
  LayerFixture() {
    platform::install_host(&host);
    platform::reset_layer();
  }
  ~LayerFixture() { platform::install_host(nullptr); }
  TestHost host;
};

}  // namespace testing_support
