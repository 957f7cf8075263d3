// The POSIX file operations under the save store: failures name the path and
// the system's reason, and a durable write replaces the whole old content.
#include "profile/save_file_system.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using Path = std::filesystem::path;

struct FailureCase {
  std::string name;
  std::function<void(SaveFileSystem&, const Path&)> call;
  std::string path;  // under the scratch folder; none of it exists
};

void PrintTo(const FailureCase& row, std::ostream* out) {
  *out << row.name;
}

class SaveFileSystemFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SaveFileSystemFailure, NamesThePathAndTheReason) {
  testing::ScratchDir scratch;
  PosixSaveFileSystem files;
  const Path missing = scratch.path() / GetParam().path;
  try {
    GetParam().call(files, missing);
    ADD_FAILURE() << "no SaveError";
  } catch (const SaveError& error) {
    EXPECT_THAT(error.what(), HasSubstr(missing.string()));
    EXPECT_THAT(error.what(), HasSubstr(std::strerror(ENOENT)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileSystemFailure,
    ::testing::Values(
        FailureCase{"Read", [](SaveFileSystem& f, const Path& p) { f.ReadFile(p); }, "non"},
        FailureCase{"WriteIntoMissingFolder",
                    [](SaveFileSystem& f, const Path& p) { f.WriteFileDurably(p, "x"); },
                    "absent/non"},
        FailureCase{"Remove", [](SaveFileSystem& f, const Path& p) { f.Remove(p); }, "non"},
        FailureCase{"Rename",
                    [](SaveFileSystem& f, const Path& p) { f.Rename(p, p.string() + ".tmp.bak"); },
                    "non"},
        FailureCase{"SyncMissingFolder",
                    [](SaveFileSystem& f, const Path& p) { f.SyncDirectory(p); }, "absent"}),
    [](const auto& info) { return info.param.name; });

TEST(SaveFileSystem, DurableWriteReplacesTheWholeOldContent) {
  testing::ScratchDir scratch;
  PosixSaveFileSystem files;
  const Path path = scratch.path() / "non";
  files.WriteFileDurably(path, "a longer first content");
  files.WriteFileDurably(path, std::string("short\0!", 7));
  EXPECT_EQ(files.ReadFile(path), std::string("short\0!", 7));
  EXPECT_TRUE(files.Exists(path));
  EXPECT_FALSE(files.Exists(scratch.path() / "pass"));
}

}  // namespace
}  // namespace ts
