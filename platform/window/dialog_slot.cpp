// The dialog hand-off: the state word moves idle -> posted (program thread) -> showing (window
// thread) -> answered (window thread) -> idle (program thread), each step publishing the data the
// next owner reads.
#include "platform/window/dialog_slot.h"

#include <cassert>

#include "platform/core/thread_wakeups.h"

namespace platform::window {

bool DialogSlot::ask(DialogRequest request) {
  assert(state_.load() == kIdle && "one request at a time");
  request_ = std::move(request);
  state_.store(kPosted, std::memory_order_release);
  wake_for(Change::kDialogAsked);
  for (int32_t seen = kPosted; seen != kAnswered; seen = state_.load(std::memory_order_acquire)) {
    state_.wait(seen, std::memory_order_acquire);
  }
  const bool yes = answer_;
  state_.store(kIdle, std::memory_order_release);
  return yes;
}

std::optional<DialogRequest> DialogSlot::take_request() {
  int32_t expected = kPosted;
  if (!state_.compare_exchange_strong(expected, kShowing, std::memory_order_acq_rel)) {
    return std::nullopt;
  }
  return request_;
}

void DialogSlot::answer(bool yes) {
  assert(state_.load() == kShowing);
  answer_ = yes;
  state_.store(kAnswered, std::memory_order_release);
  state_.notify_all();
}

bool DialogSlot::answer_no_to_any() {
  if (!take_request() && state_.load(std::memory_order_acquire) != kShowing) return false;
  answer(false);
  return true;
}

DialogSlot& dialog_slot() {
  static DialogSlot slot;
  return slot;
}

}  // namespace platform::window
