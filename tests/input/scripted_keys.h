// A test host that types scripted key pairs: before every key poll it moves them into the key
// queue as far as the queue has room. When the program waits for a key and nothing is left to
// type, it calls when_idle, or throws NothingLeftToType when there is none.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string_view>

#include "platform/core/key_queue.h"
#include "platform/core/layer_state.h"
#include "platform/core/screen.h"
#include "support/test_host.h"

namespace input_testing {

struct NothingLeftToType {};

class ScriptedKeysHost : public testing_support::TestHost {
 public:
  void type(std::string_view keys) {
    for (const char key : keys) script.push_back({static_cast<uint8_t>(key), 0});
  }
  void press_extended(uint8_t scan_code) { script.push_back({0, scan_code}); }

  void before_key_poll() override { top_up(); }
  void waiting_for_key() override {
    top_up();
    if (!platform::key_queue().empty() || !script.empty()) return;
    if (!when_idle) throw NothingLeftToType{};
    when_idle();
    top_up();
  }

  std::deque<platform::KeyPair> script;
  std::function<void()> when_idle;

 private:
  void top_up() {
    while (!script.empty() && platform::key_queue().push(script.front())) script.pop_front();
  }
};

// The layer's state (layer_state), the key queue and the graphics screen fresh, with the scripted
// host installed.
class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    platform::screen().reset(platform::ScreenKind::kGraphics);
    platform::install_host(&keys);
  }
  testing_support::LayerFixture layer;
  ScriptedKeysHost keys;
};

}  // namespace input_testing
