// The schemes-headless program as tools call it: its output lines, exit status and pictures.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// output collects everything the runner wrote to standard output; status stays -1 when the command
// could not be started or did not exit normally.
struct Outcome {
  std::string output;
  int status = -1;
};

Outcome run_runner(const std::string& arguments) {
  // Standard error goes to /dev/null, so output holds only the event lines; the arguments are
  // pasted into a shell command as they are, which is why the callers wrap scripted escapes in
  // single quotes to keep their backslashes.
  const std::string command = std::string(SCHEMES_HEADLESS_PATH) + " " + arguments + " 2>/dev/null";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  // The loop reads until fread returns 0, at end of output or on a read error.
  char buffer[4096];
  size_t count = 0;
  while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, count);
  const int raw = pclose(pipe);
  // A process ended by a signal has no exit status, so it is reported as -1.
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}

// Trailing newlines are skipped first; for "a\nexit 0\n\n", end is 7, the newline before it is at
// 1, and substr(2, 6) gives "exit 0"; empty or all-newline output gives "".
std::string last_line(const std::string& output) {
  const size_t end = output.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  const size_t start = output.rfind('\n', end);
  return output.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// A folder of this test's own under the temporary folder, removed with what it holds, so that runs
// by other users or at the same time never meet on a file name.
class OwnFolder {
 public:
  // mkdtemp replaces the six X's in place; on failure path_ stays empty, which the dump test
  // asserts against.
  OwnFolder() {
    std::string pattern = testing::TempDir() + "runner_binary_XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~OwnFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(RunnerBinary, AFullRunEndsWithExitZero) {
  const Outcome outcome =
      run_runner(R"(--type '24\r4\r2\r' --type-when-idle x --type-when-idle y)");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(last_line(outcome.output), "exit 0");
}

TEST(RunnerBinary, WithNothingTypedItStopsIdle) {
  const Outcome outcome = run_runner("");
  EXPECT_EQ(outcome.status, 0);
  // rfind with position 0 only matches at the start, so this checks that the last line begins with
  // "idle ".
  EXPECT_EQ(last_line(outcome.output).rfind("idle ", 0), 0u) << outcome.output;
}

TEST(RunnerBinary, DumpsThePaletteIndexesAndTheColours) {
  const OwnFolder folder;
  ASSERT_FALSE(folder.path().empty()) << "no folder under " << testing::TempDir();
  const std::string index_path = folder.path() + "/screen.pgm";
  const std::string rgb_path = folder.path() + "/screen.ppm";
  const Outcome outcome = run_runner(R"(--type '24\r4\r2\r' --type-when-idle x --dump )" +
                                     index_path + " --dump-rgb " + rgb_path);
  ASSERT_EQ(outcome.status, 0);
  const std::string index_header = "P5\n640 350\n15\n";
  const std::string indexes = read_file(index_path);
  // One byte per pixel: 224000 bytes after the header.
  ASSERT_EQ(indexes.size(), index_header.size() + 640u * 350u);
  EXPECT_EQ(indexes.substr(0, index_header.size()), index_header);
  const std::string rgb_header = "P6\n640 350\n255\n";
  const std::string colours = read_file(rgb_path);
  // Three bytes per pixel: 672000 bytes after the header.
  ASSERT_EQ(colours.size(), rgb_header.size() + 3u * 640u * 350u);
  EXPECT_EQ(colours.substr(0, rgb_header.size()), rgb_header);
}

TEST(RunnerBinary, RefusesAnUnknownOption) {
  const Outcome outcome = run_runner("--bogus");
  // An unknown option gives a nonzero status and writes nothing to standard output.
  EXPECT_NE(outcome.status, 0);
  EXPECT_EQ(outcome.output, "");
}

}  // namespace
