// The command line of the headless runner: --type, --type-when-idle (repeatable), --answer
// (repeatable), --dump and --dump-rgb.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_host.h"

namespace headless {

struct RunnerOptions {
  Script script;
  std::string dump_path;      // empty: no index picture
  std::string dump_rgb_path;  // empty: no colour picture
};

struct ParsedOptions {
  bool ok = false;
  RunnerOptions options;
  std::string error;  // what was wrong when not ok
};

ParsedOptions parse_runner_options(const std::vector<std::string>& arguments);

extern const char* const kRunnerUsage;

}  // namespace headless
