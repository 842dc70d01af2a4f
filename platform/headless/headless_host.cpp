// The headless host. Its clock and script are touched only by the program thread (and by the
// runner before that thread starts); the end of the run passes to the runner under a mutex.
#include "platform/headless/headless_host.h"

#include "platform/core/key_queue.h"
#include "platform/core/layer_state.h"
#include "platform/core/thread_wakeups.h"
#include "platform/core/verbs.h"

namespace headless {

std::string event_line(const RunEnd& end) {
  switch (end.kind) {
    case RunEndKind::kIdle:
      return "idle " + std::to_string(end.value);
    case RunEndKind::kExit:
      return "exit " + std::to_string(end.value);
    default:
      return "";
  }
}

HeadlessHost::HeadlessHost(Script script, std::ostream& events)
    : pending_keys_(script.typed_ahead.begin(), script.typed_ahead.end()),
      idle_texts_(std::move(script.typed_when_idle)),
      answers_(script.answers.begin(), script.answers.end()),
      events_(events) {}

void HeadlessHost::sleep_ms(int64_t milliseconds) {
  if (milliseconds > 0) clock_ms_ += milliseconds;
}

bool HeadlessHost::ask_continue(const platform::ErrorReport& report) {
  bool answer = true;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  events_ << "report " << report.error_number << ' ' << report.line_number << ' '
          << (answer ? "yes" : "no") << '\n'
          << std::flush;
  return answer;
}

void HeadlessHost::park_program_thread() {
  // Every park of this program is followed by the end of its process with exit code 0: after the
  // end statement, after No in a report, and on a stop request.
  end_run({RunEndKind::kExit, 0});
}

void HeadlessHost::waiting_for_key() {
  serve_idle();
}

void HeadlessHost::before_key_poll() {
  type_pending_keys();
}

void HeadlessHost::idle_key_wait() {
  serve_idle();
}

void HeadlessHost::type_pending_keys() {
  while (!pending_keys_.empty() &&
         platform::press_key({static_cast<uint8_t>(pending_keys_.front()), 0})) {
    pending_keys_.pop_front();
  }
}

void HeadlessHost::routine_returned() {
  record_end({RunEndKind::kRoutineReturned, 0}, false);
}

void HeadlessHost::serve_idle() {
  type_pending_keys();
  while (platform::key_queue().empty() && pending_keys_.empty()) {
    if (next_idle_text_ == idle_texts_.size()) {
      end_run({RunEndKind::kIdle, platform::layer_state.program_thread.current_line});
    }
    const std::string& text = idle_texts_[next_idle_text_++];
    pending_keys_.insert(pending_keys_.end(), text.begin(), text.end());
    type_pending_keys();
  }
}

void HeadlessHost::end_run(RunEnd end) {
  record_end(end, false);
  throw RunEndedSignal{};
}

void HeadlessHost::record_end(RunEnd end, bool blocked) {
  {
    const std::lock_guard lock(end_mutex_);
    if (end_.kind != RunEndKind::kRunning) return;  // the first end counts
    end_ = end;
    blocked_ = blocked;
  }
  platform::host_thread_wake().notify();
}

RunEnd HeadlessHost::wait_for_end() {
  for (;;) {
    {
      const std::lock_guard lock(end_mutex_);
      if (end_.kind != RunEndKind::kRunning) return end_;
    }
    // The program thread stays parked where the critical error caught it.
    if (platform::raised_critical_error() != 0) record_end({RunEndKind::kExit, 0}, true);
    platform::host_thread_wake().wait_ms(-1);
  }
}

bool HeadlessHost::program_thread_blocked() const {
  const std::lock_guard lock(end_mutex_);
  return blocked_;
}

}  // namespace headless
