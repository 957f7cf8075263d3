/*
 * Exercises ReadRegularFile against real files in a scratch folder, first whole reads within a
 * byte limit, then refusals. A refusal arrives as a FileReadError whose message holds the path and
 * the reason. Its code is the errno value when the system would not open the file, and 0 when the
 * file's kind or size ruled it out.
 */
#include "platform/regular_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace ts {
namespace {

class RegularFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const auto path = folder.path() / name;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a test reads it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  testing::ScratchDir folder;
};

TEST_F(RegularFileTest, ReadsAWholeFileUpToItsLimit) {
  // The limit is inclusive: five bytes pass at 5, and an empty file passes at 0.
  EXPECT_EQ(ReadRegularFile(Write("a", "hello"), 5), "hello");
  EXPECT_EQ(ReadRegularFile(Write("empty", ""), 0), "");
  const auto link = folder.path() / "link";
  std::filesystem::create_symlink(folder.path() / "a", link);
  EXPECT_EQ(ReadRegularFile(link, 100), "hello");
}

struct Refusal {
  const char* name;
  int code;
  const char* reason;
};

TEST_F(RegularFileTest, RefusesWhatIsNotASmallRegularFile) {
  Write("big", std::string(11, 'x'));
  // Opening a FIFO for reading normally waits for a writer. None comes here, so a blocking open
  // would hang the test.
  ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  // This device never ends and reports size 0, so a size check alone would let it through.
  std::filesystem::create_symlink("/dev/zero", folder.path() / "zero");
  std::filesystem::create_symlink(folder.path() / "fifo", folder.path() / "to-fifo");
  std::filesystem::create_directory(folder.path() / "dir");
  const Refusal cases[] = {
      {"big", 0, "too large (11 bytes, at most 10)"},
      {"fifo", 0, "not a regular file"},
      {"to-fifo", 0, "not a regular file"},
      {"zero", 0, "not a regular file"},
      {"dir", 0, "not a regular file"},
      {"missing", ENOENT, "cannot open"},
  };
  for (const Refusal& refusal : cases) {
    const auto path = folder.path() / refusal.name;
    try {
      ReadRegularFile(path, 10);
      ADD_FAILURE() << refusal.name << " was read";
    } catch (const FileReadError& error) {
      EXPECT_EQ(error.code(), refusal.code) << refusal.name;
      const std::string message = error.what();
      EXPECT_NE(message.find(path.string()), std::string::npos) << message;
      EXPECT_NE(message.find(refusal.reason), std::string::npos) << message;
    }
  }
}

TEST_F(RegularFileTest, AnUnreadableFileGivesTheSystemsReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const auto path = Write("secret", "x");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  try {
    ReadRegularFile(path, 10);
    ADD_FAILURE() << "read";
  } catch (const FileReadError& error) {
    EXPECT_EQ(error.code(), EACCES);
  }
}

}  // namespace
}  // namespace ts
