// Where the running executable lives, from the kernel's link to it: the test
// program's own folder, and a clear reason when the link cannot be read.
#include "platform/executable_folder.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/linux/executable_folder.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// The folder is recognised by what it holds: this test binary, under the name
// timeseek_platform_tests, so the check depends on the program being built with that name.
TEST(ExecutableFolder, IsWhereThisTestProgramLives) {
  const std::filesystem::path folder = ExecutableFolder();
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "timeseek_platform_tests")) << folder;
}

TEST(ExecutableFolder, IsTheFolderOfTheFileTheLinkNames) {
  const testing::ScratchDir scratch;
  std::filesystem::create_directories(scratch.path() / "games");
  std::ofstream(scratch.path() / "games" / "timeseek") << "#!/bin/sh\n";
  // The link stands one level above games, so its own folder and its target's folder differ, and
  // only following the link gives the expected answer.
  std::filesystem::create_symlink(scratch.path() / "games" / "timeseek", scratch.path() / "exe");
  EXPECT_EQ(FolderOfLinkedFile(scratch.path() / "exe"), scratch.path() / "games");
}

// One way for the link to be unreadable: make prepares what stands at the path, and reason is the
// error text the message must contain.
struct UnreadableLink {
  const char* name;
  void (*make)(const std::filesystem::path& link);
  const char* reason;
};

class ExecutableFolderUnknown : public ::testing::TestWithParam<UnreadableLink> {};

TEST_P(ExecutableFolderUnknown, SaysWhichLinkAndWhy) {
  const testing::ScratchDir scratch;
  const std::filesystem::path link = scratch.path() / "exe";
  GetParam().make(link);
  try {
    FolderOfLinkedFile(link);
    // Reached only when no exception came; one that is not a std::runtime_error passes the catch
    // below and fails the test as well.
    FAIL() << "no error for " << link;
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), AllOf(HasSubstr("cannot tell where this executable is"),
                                    HasSubstr(link.string()), HasSubstr(GetParam().reason)));
  }
}

// With nothing at the path, reading the link fails with ENOENT; a regular file there fails with
// EINVAL, whose text is "Invalid argument".
INSTANTIATE_TEST_SUITE_P(
    Cases, ExecutableFolderUnknown,
    ::testing::Values(
        // No /proc mounted (a bare chroot or container).
        UnreadableLink{"Missing", [](const std::filesystem::path&) {}, "No such file or directory"},
        UnreadableLink{"NotALink",
                       [](const std::filesystem::path& link) { std::ofstream(link) << "x"; },
                       "Invalid argument"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
