// The POSIX file operations under the save store: failures name the path and
// the system's reason, and a durable write replaces the whole old content.
#include "profile/save_file_system.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/regular_file.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using Path = std::filesystem::path;

// A file operation that has to fail with ENOENT and the relative path it is run on. `call` takes
// the abstract interface, so a row says nothing of which implementation is tested.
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
    // Reached when the call returns normally. ADD_FAILURE records the failure without throwing, so
    // the handler below is not entered.
    ADD_FAILURE() << "no SaveError";
  } catch (const SaveError& error) {
    EXPECT_THAT(error.what(), HasSubstr(missing.string()));
    // The expected text comes from strerror in the same process, so the check does not depend on
    // how a platform words ENOENT.
    EXPECT_THAT(error.what(), HasSubstr(std::strerror(ENOENT)));
  }
}

// The write needs the path "absent/non" because writing "non" straight into the existing scratch
// folder would succeed; it is the parent that has to be missing. In the rename row the missing
// path is the source, so the message has to name the source.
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

// Only a regular file is read, links followed: a FIFO would block the game
// and a device or an oversized file exhaust it. None of them is damage.
struct RefusedFileCase {
  std::string name;
  // Returns void because the ASSERT macros need that. A failed ASSERT leaves the lambda but not
  // the test, which goes on to the Exists check.
  std::function<void(const Path&)> make;  // puts something at the path
};

void PrintTo(const RefusedFileCase& row, std::ostream* out) {
  *out << row.name;
}

class SaveFileSystemRefused : public ::testing::TestWithParam<RefusedFileCase> {};

TEST_P(SaveFileSystemRefused, IsUnreadableAndReturnsAtOnce) {
  testing::ScratchDir scratch;
  PosixSaveFileSystem files;
  const Path path = scratch.path() / "pass";
  GetParam().make(path);
  // Being there and being readable are separate answers: a FIFO or a folder must not pass for a
  // save file that does not exist yet.
  EXPECT_TRUE(files.Exists(path));
  try {
    files.ReadFile(path);
    ADD_FAILURE() << "read";
  } catch (const SaveUnreadable& error) {
    EXPECT_THAT(error.what(), HasSubstr(path.string()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileSystemRefused,
    ::testing::Values(
        RefusedFileCase{"Fifo", [](const Path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        RefusedFileCase{"LinkToAFifo",
                        [](const Path& p) {
                          // The FIFO gets a name of its own so that the link can stand at the
                          // tested path. Opening a FIFO for reading normally waits for a writer,
                          // and here there is none.
                          const Path fifo = p.string() + ".fifo";
                          ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                          std::filesystem::create_symlink(fifo, p);
                        }},
        RefusedFileCase{"LinkToADevice",
                        [](const Path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        RefusedFileCase{"Folder", [](const Path& p) { std::filesystem::create_directory(p); }},
        RefusedFileCase{"LargerThanASaveFile",
                        [](const Path& p) {
                          // One byte over the limit is the smallest size to refuse. The temporary
                          // stream closes at the end of the statement, so the whole file is on
                          // disk before it is read.
                          std::ofstream(p) << std::string(file_limits::kSaveFile + 1, 'x');
                        }}),
    [](const auto& info) { return info.param.name; });

TEST(SaveFileSystem, ReadsARegularFileThroughALink) {
  testing::ScratchDir scratch;
  PosixSaveFileSystem files;
  const Path real = scratch.path() / "pass.real";
  files.WriteFileDurably(real, "content");
  std::filesystem::create_symlink(real, scratch.path() / "pass");
  EXPECT_EQ(files.ReadFile(scratch.path() / "pass"), "content");
}

TEST(SaveFileSystem, DurableWriteReplacesTheWholeOldContent) {
  testing::ScratchDir scratch;
  PosixSaveFileSystem files;
  const Path path = scratch.path() / "non";
  files.WriteFileDurably(path, "a longer first content");
  // Seven bytes replace twenty-two, so a tail left from the first content would show. The explicit
  // length keeps the zero byte and the "!" after it.
  files.WriteFileDurably(path, std::string("short\0!", 7));
  EXPECT_EQ(files.ReadFile(path), std::string("short\0!", 7));
  EXPECT_TRUE(files.Exists(path));
  EXPECT_FALSE(files.Exists(scratch.path() / "pass"));
}

}  // namespace
}  // namespace ts
