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
