// A wake-up call between threads that works from anywhere, a signal handler included: notify()
// only writes to an eventfd, which is async-signal-safe. The sleeping thread blocks in wait_ms()
// (or polls fd() together with other descriptors) and uses no processor until it is woken. The
// layer's three wake-up calls, and who sleeps on each, are in thread_wakeups.h.
#pragma once

namespace platform {

class WakeSignal {
 public:
  WakeSignal();
  ~WakeSignal();
  WakeSignal(const WakeSignal&) = delete;
  WakeSignal& operator=(const WakeSignal&) = delete;

  // Wakes the waiter, or makes its next wait return at once. Several notifies before a wait
  // count as one. Async-signal-safe.
  void notify() noexcept;
  // Blocks until notified or until timeout_ms have passed (a negative timeout waits for good).
  // Returns true when it was notified, and consumes the notification.
  bool wait_ms(int timeout_ms);
  // Consumes a pending notification without blocking; true when there was one.
  bool consume();
  // The descriptor to poll for readability beside others.
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

}  // namespace platform
