// A wake-up call between threads that works from anywhere, a signal handler included: notify()
// only writes to an eventfd, which is async-signal-safe. The sleeping thread blocks in wait_ms()
// (or polls fd() together with other descriptors) and uses no processor until it is woken.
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

// The host thread sleeps on this one: the thread that hosts the program, which is the window
// thread in the windowed program and the runner's thread in a headless run ("host thread" means
// either, and only where the code serves both). Every hand-off that this thread must answer (a
// frame ready, a dialog requested, the end of the process, a critical fault) notifies it.
WakeSignal& host_thread_wake();
// The program thread sleeps on this one while a tight key-polling loop finds no key: a key, a
// pause, a close or a stop wakes it.
WakeSignal& program_thread_wake();
// The main-loop thread sleeps on this one until something it answers changes.
WakeSignal& main_loop_wake();

}  // namespace platform
