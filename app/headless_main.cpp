// schemes-headless: runs the whole program against the in-memory screen with a virtual clock,
// scripted keys and scripted answers, prints one line per event and can write the final screen.
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/screen.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/image_dump.h"
#include "platform/headless/runner_options.h"
#include "winding/winding_main.h"

namespace {
// Exit codes that tell the failure kinds apart: 2 for bad arguments, 3 for a run that did not end
// properly, 4 for a screen dump that could not be written.
constexpr int kUsageError = 2;
constexpr int kRunError = 3;
constexpr int kDumpError = 4;
}  // namespace

int main(int argc, char** argv) {
  const headless::ParsedOptions parsed =
      headless::parse_runner_options(std::vector<std::string>(argv + 1, argv + argc));
  // On bad arguments, the usage text follows the error, and nothing runs.
  if (!parsed.ok) {
    std::cerr << "schemes-headless: " << parsed.error << '\n' << headless::kRunnerUsage;
    return kUsageError;
  }
  headless::HeadlessHost host(parsed.options.script, std::cout);
  const headless::RunEnd end = headless::run_headless(winding::winding_main, host);
  // Only an idle wait or an exit counts as a proper end; any other kind means the routine returned
  // on its own.
  if (end.kind != headless::RunEndKind::kIdle && end.kind != headless::RunEndKind::kExit) {
    std::cerr << "schemes-headless: the program routine returned without ending the run\n";
    return kRunError;
  }
  const platform::Screen& screen = platform::screen();
  // An empty path skips that dump; a failed index dump stops before the RGB dump is tried.
  if (!parsed.options.dump_path.empty() &&
      !headless::write_file(parsed.options.dump_path, headless::index_image(screen))) {
    std::cerr << "schemes-headless: cannot write " << parsed.options.dump_path << '\n';
    return kDumpError;
  }
  if (!parsed.options.dump_rgb_path.empty() &&
      !headless::write_file(parsed.options.dump_rgb_path, headless::rgb_image(screen))) {
    std::cerr << "schemes-headless: cannot write " << parsed.options.dump_rgb_path << '\n';
    return kDumpError;
  }
  // The end's event line is printed last, and only once every requested dump has been written.
  std::cout << headless::event_line(end) << '\n' << std::flush;
  return 0;
}
