// The runner's command line.
#include "platform/headless/runner_options.h"

#include <gtest/gtest.h>

namespace {

// Repeated --type texts join in order with their escapes resolved ("24\r" then "4" give "24\r4"),
// each --type-when-idle becomes one entry, and each --answer one bool, "no" false and "yes" true.
TEST(RunnerOptions, ReadsEveryOption) {
  const headless::ParsedOptions parsed = headless::parse_runner_options(
      {"--type", R"(24\r)", "--type-when-idle", "x", "--answer", "no", "--type", "4",
       "--type-when-idle", R"(\t)", "--answer", "yes", "--dump", "a.pgm", "--dump-rgb", "a.ppm"});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.options.script.typed_ahead, "24\r4");
  EXPECT_EQ(parsed.options.script.typed_when_idle, (std::vector<std::string>{"x", "\t"}));
  EXPECT_EQ(parsed.options.script.answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(parsed.options.dump_path, "a.pgm");
  EXPECT_EQ(parsed.options.dump_rgb_path, "a.ppm");
}

TEST(RunnerOptions, RefusesWhatItDoesNotKnow) {
  // The cases are an unknown option, an option without its value, an answer that is neither yes
  // nor no, a bare word, and --dump without a path; every one must give ok false with an error
  // text.
  const std::vector<std::vector<std::string>> bad = {
      {"--typo", "x"}, {"--type"}, {"--answer", "maybe"}, {"x"}, {"--dump"},
  };
  for (const auto& arguments : bad) {
    SCOPED_TRACE(arguments.front());
    const headless::ParsedOptions parsed = headless::parse_runner_options(arguments);
    EXPECT_FALSE(parsed.ok);
    EXPECT_FALSE(parsed.error.empty());
  }
}

}  // namespace
