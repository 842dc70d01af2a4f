// The eventfd behind WakeSignal.
#include "platform/core/wake_signal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform {

WakeSignal::WakeSignal() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (fd_ < 0) {
    std::perror("schemes: eventfd");
    std::abort();
  }
}

WakeSignal::~WakeSignal() {
  close(fd_);
}

void WakeSignal::notify() noexcept {
  const uint64_t one = 1;
  // A full counter (never reached) or an interrupted write leaves a wake pending all the same.
  [[maybe_unused]] const ssize_t written = write(fd_, &one, sizeof one);
}

bool WakeSignal::consume() {
  uint64_t count = 0;
  return read(fd_, &count, sizeof count) == static_cast<ssize_t>(sizeof count);
}

bool WakeSignal::wait_ms(int timeout_ms) {
  pollfd entry{fd_, POLLIN, 0};
  int ready = 0;
  do {
    ready = poll(&entry, 1, timeout_ms);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && consume();
}

}  // namespace platform
