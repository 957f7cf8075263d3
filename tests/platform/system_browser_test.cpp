// Opening web addresses with the system's opener, checked against a fake
// opener: a shell script that records the arguments it was given.
#include "platform/linux/system_browser.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::ScratchDir;
using ::testing::StartsWith;

constexpr auto kPatience = std::chrono::seconds(20);

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsPlainPath(const std::string& path) {
  for (const char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

// One run of the fake opener: its process id and its arguments after $0.
struct OpenerRun {
  long pid = 0;
  std::vector<std::string> arguments;
};

class SystemBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(IsPlainPath(scratch.path().string())) << scratch.path();
    fs::create_directory(runs());
    // Waits for the test's go-ahead (when asked to), then writes
    // "pid\0argc\0arg1\0...": into a temporary name first, so that a file
    // under its final name is always complete.
    WriteFile(opener(),
              "#!/bin/sh\n"
              "dir='" +
                  scratch.path().string() +
                  "'\n"
                  "if [ -e \"$dir/hold\" ]; then\n"
                  "  n=0\n"
                  "  while [ ! -e \"$dir/release\" ] && [ $n -lt 400 ]; do\n"
                  "    sleep 0.05; n=$((n+1))\n"
                  "  done\n"
                  "fi\n"
                  "printf '%s\\0' \"$$\" \"$#\" \"$@\" > \"$dir/runs/.$$\"\n"
                  "mv \"$dir/runs/.$$\" \"$dir/runs/run.$$\"\n");
    fs::permissions(opener(), fs::perms::owner_all);
  }

  fs::path opener() const { return scratch.path() / "fake-opener"; }
  fs::path runs() const { return scratch.path() / "runs"; }

  std::vector<fs::path> RunFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(runs())) {
      if (entry.path().filename().string().starts_with("run.")) files.push_back(entry.path());
    }
    return files;
  }

  // The first finished run, waiting for it; nullopt when none comes in time.
  std::optional<OpenerRun> WaitForRun() const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      const std::vector<fs::path> files = RunFiles();
      if (!files.empty()) return ReadRun(files.front());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

  static OpenerRun ReadRun(const fs::path& file) {
    const std::string text = ReadFile(file);
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
      fields.push_back(text.substr(start, end - start));
    }
    OpenerRun run;
    if (fields.size() < 2) return run;
    run.pid = std::stol(fields[0]);
    EXPECT_EQ(fields[1], std::to_string(fields.size() - 2)) << "argument count and list differ";
    run.arguments.assign(fields.begin() + 2, fields.end());
    return run;
  }

  ScratchDir scratch;
};

// Addresses full of what a shell would act on reach the opener as one argument,
// byte for byte.
TEST_F(SystemBrowser, HandsTheAddressOverAsOneUntouchedArgument) {
  const std::string trap = (scratch.path() / "ran-a-shell").string();
  const std::vector<std::string> addresses{
      "https://example.com/a?b='c'&d=\"e\";f",
      "http://example.com/;rm${IFS}-rf${IFS}~;",
      "https://example.com/$(touch${IFS}" + trap + ")",
      "https://example.com/`touch${IFS}" + trap + "`|cat>" + trap,
      "https://example.com/%20encoded%20spaces#frag\\ment*?[a]",
      "https://\xe4\xbe\x8b\xe3\x81\x88.jp/\xe3\x83\x91\xe3\x82\xb9",
  };
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    for (const fs::path& file : RunFiles()) fs::remove(file);
    std::string error;
    ASSERT_TRUE(OpenInSystemBrowser(address, &error, opener().string())) << error;
    const std::optional<OpenerRun> run = WaitForRun();
    ASSERT_TRUE(run.has_value()) << "the opener never ran";
    EXPECT_EQ(run->arguments, std::vector<std::string>{address});
  }
  EXPECT_FALSE(fs::exists(trap)) << "a shell interpreted the address";
}

struct RefusedAddress {
  const char* name;
  std::string address;
};

void PrintTo(const RefusedAddress& c, std::ostream* out) {
  *out << c.name;
}

class RefusedAddresses : public SystemBrowser,
                         public ::testing::WithParamInterface<RefusedAddress> {};

// Nothing runs: a refusal says so, and a later good address is the only run.
TEST_P(RefusedAddresses, RunNothing) {
  std::string error;
  EXPECT_FALSE(OpenInSystemBrowser(GetParam().address, &error, opener().string()));
  EXPECT_THAT(error, HasSubstr("only http:// and https:// addresses"));
  EXPECT_FALSE(OpenInSystemBrowser(GetParam().address, nullptr, opener().string()));

  ASSERT_TRUE(OpenInSystemBrowser("https://example.com/after", &error, opener().string())) << error;
  const std::optional<OpenerRun> run = WaitForRun();
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->arguments, std::vector<std::string>{"https://example.com/after"});
  EXPECT_EQ(RunFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedAddresses,
    ::testing::Values(RefusedAddress{"Empty", ""}, RefusedAddress{"File", "file:///etc/passwd"},
                      RefusedAddress{"Ftp", "ftp://example.com/"},
                      RefusedAddress{"Script", "javascript:alert(1)"},
                      RefusedAddress{"AnOption", "--help"},
                      RefusedAddress{"SchemeWithoutHost", "https://"},
                      RefusedAddress{"NoScheme", "example.com"},
                      RefusedAddress{"LeadingSpace", " https://example.com/"},
                      RefusedAddress{"Space", "https://example.com/a b"},
                      RefusedAddress{"SpaceAndSemicolon", "https://example.com/; touch x"},
                      RefusedAddress{"Newline", "https://example.com/\nrm -rf ~"},
                      RefusedAddress{"Tab", "https://example.com/\tx"},
                      RefusedAddress{"Delete", "https://example.com/\x7f"},
                      RefusedAddress{"NulInside", std::string("https://example.com/\0x", 21)}),
    [](const auto& info) { return info.param.name; });

// The call returns while the opener is still running, and the finished opener
// does not stay behind as a zombie.
TEST_F(SystemBrowser, DoesNotWaitForTheOpenerAndReapsIt) {
  WriteFile(scratch.path() / "hold", "");
  std::string error;
  const auto before = std::chrono::steady_clock::now();
  ASSERT_TRUE(OpenInSystemBrowser("https://example.com/", &error, opener().string())) << error;
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  EXPECT_TRUE(RunFiles().empty()) << "returned only after the opener had finished";

  WriteFile(scratch.path() / "release", "");
  const std::optional<OpenerRun> run = WaitForRun();
  ASSERT_TRUE(run.has_value());
  ASSERT_GT(run->pid, 0);

  // The pid's /proc entry lasts while the process runs and while it is a
  // zombie nobody has waited for; it goes once the opener is reaped.
  const fs::path entry = "/proc/" + std::to_string(run->pid);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (fs::exists(entry) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(fs::exists(entry)) << ReadFile(entry / "stat");
}

// A program name without '/' is looked up on PATH, as "xdg-open" is.
TEST_F(SystemBrowser, FindsTheOpenerOnPath) {
  const char* oldPath = std::getenv("PATH");
  const std::string saved = oldPath != nullptr ? oldPath : "";
  setenv("PATH", (scratch.path().string() + ":" + saved).c_str(), 1);
  std::string error;
  const bool opened = OpenInSystemBrowser("https://example.com/path", &error, "fake-opener");
  if (oldPath != nullptr) {
    setenv("PATH", saved.c_str(), 1);
  } else {
    unsetenv("PATH");
  }
  ASSERT_TRUE(opened) << error;
  const std::optional<OpenerRun> run = WaitForRun();
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->arguments, std::vector<std::string>{"https://example.com/path"});
}

struct BrokenOpener {
  const char* name;
  std::string opener;  // "{scratch}" stands for the test's scratch folder
  const char* message;
};

void PrintTo(const BrokenOpener& c, std::ostream* out) {
  *out << c.name;
}

class BrokenOpeners : public SystemBrowser, public ::testing::WithParamInterface<BrokenOpener> {};

TEST_P(BrokenOpeners, GiveFalseAndAClearError) {
  std::string opener = GetParam().opener;
  if (const auto at = opener.find("{scratch}"); at != std::string::npos) {
    opener.replace(at, 9, scratch.path().string());
  }
  WriteFile(scratch.path() / "not-executable", "#!/bin/sh\nexit 0\n");
  fs::permissions(scratch.path() / "not-executable",
                  fs::perms::owner_read | fs::perms::owner_write);

  std::string error;
  EXPECT_FALSE(OpenInSystemBrowser("https://example.com/", &error, opener));
  EXPECT_THAT(error, HasSubstr(GetParam().message));
  if (!opener.empty()) {
    EXPECT_THAT(error, HasSubstr(opener));
  }
  EXPECT_FALSE(OpenInSystemBrowser("https://example.com/", nullptr, opener));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenOpeners,
    ::testing::Values(BrokenOpener{"NotOnPath", "timeseek-no-such-opener", "was not found on PATH"},
                      BrokenOpener{"MissingFile", "{scratch}/no-such-opener", "was not found"},
                      BrokenOpener{"NotExecutable", "{scratch}/not-executable",
                                   "Permission denied"},
                      BrokenOpener{"AFolder", "{scratch}", "Permission denied"},
                      BrokenOpener{"NoName", "", "no program to open web addresses with"}),
    [](const auto& info) { return info.param.name; });

// The default opener: whether or not this machine has xdg-open, the answer is
// true or a clear false, never a crash. (Refused addresses never reach it.)
TEST(SystemBrowserDefault, RefusesBeforeLookingForTheOpener) {
  std::string error;
  EXPECT_FALSE(OpenInSystemBrowser("file:///etc/passwd", &error));
  EXPECT_THAT(error, StartsWith("refused to open a web address"));
}

}  // namespace
}  // namespace ts
