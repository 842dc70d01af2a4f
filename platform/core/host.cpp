// The installed host: one pointer, set before the program thread starts and read by every layer
// operation that needs the clock, a sleep, a dialog or the park.
#include "platform/core/host.h"

#include <cassert>

namespace platform {
namespace {
Host* installed_host = nullptr;
}  // namespace

Host& host() {
  assert(installed_host != nullptr && "install_host before the program thread starts");
  return *installed_host;
}

void install_host(Host* new_host) {
  installed_host = new_host;
}

}  // namespace platform
