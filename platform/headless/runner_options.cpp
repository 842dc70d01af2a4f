// Parsing of the runner's command line.
#include "platform/headless/runner_options.h"

#include "platform/headless/key_script.h"

namespace headless {

// Backslashes are doubled so the printed line shows \r and the rest.
const char* const kRunnerUsage =
    "usage: schemes-headless [--type TEXT] [--type-when-idle TEXT]... [--answer yes|no]...\n"
    "                        [--dump FILE] [--dump-rgb FILE]\n"
    "TEXT escapes: \\r Enter, \\b Backspace, \\t Tab, \\\\ backslash, \\xHH any byte\n";

ParsedOptions parse_runner_options(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  // The first unknown option or missing value stops parsing with ok still false.
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    const bool known = option == "--type" || option == "--type-when-idle" || option == "--answer" ||
                       option == "--dump" || option == "--dump-rgb";
    if (!known) {
      parsed.error = "unknown option: " + option;
      return parsed;
    }
    if (i + 1 == arguments.size()) {
      parsed.error = option + " needs a value";
      return parsed;
    }
    // The next argument is always the value, so "--type --dump" types the text --dump.
    const std::string& value = arguments[++i];
    if (option == "--type") {
      // Repeated --type texts join into one typed-ahead string, while each --type-when-idle adds a
      // separate idle text.
      parsed.options.script.typed_ahead += unescape_keys(value);
    } else if (option == "--type-when-idle") {
      parsed.options.script.typed_when_idle.push_back(unescape_keys(value));
    } else if (option == "--answer") {
      if (value != "yes" && value != "no") {
        parsed.error = "--answer takes yes or no, not " + value;
        return parsed;
      }
      parsed.options.script.answers.push_back(value == "yes");
    } else if (option == "--dump") {
      // A repeated --dump or --dump-rgb keeps the last path.
      parsed.options.dump_path = value;
    } else {
      parsed.options.dump_rgb_path = value;
    }
  }
  // An empty argument list also succeeds, with an empty script and no pictures.
  parsed.ok = true;
  return parsed;
}

}  // namespace headless
