// Files written whole or not at all: what is left on the disk after a write
// that fails, and the reason given.
#include "platform/file_replacement.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/file_bytes.h"

namespace ts {
namespace {

using Path = std::filesystem::path;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Makes write() itself fail part-way through a file, as a full disk or a
// quota does: past the limit it fails with EFBIG (the signal that would
// otherwise end the process is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

class FileReplacementTest : public ::testing::Test {
 protected:
  // Everything in the scratch folder, hidden files too, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  testing::ScratchDir folder;
};

TEST_F(FileReplacementTest, WritesAFileAndReplacesItWhole) {
  const Path file = folder.path() / "shot.png";
  ReplaceFile(file, "first picture");
  EXPECT_EQ(testing::Slurp(file), "first picture");
  ReplaceFile(file, "second");
  EXPECT_EQ(testing::Slurp(file), "second");
  EXPECT_THAT(Names(), ElementsAreArray({"shot.png"}));  // no temporary left beside it
}

struct FailedWrite {
  const char* name;
  // Makes what the folder holds before the write; returns the file to write.
  std::function<Path(const Path& folder)> arrange;
  bool diskFills;  // the write stops part-way
  const char* reason;
  std::vector<std::string> namesAfter;  // the folder afterwards: as it was
};

class FailedWrites : public FileReplacementTest,
                     public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(FailedWrites, LeaveNoPartialFileAndSayWhy) {
  const FailedWrite& c = GetParam();
  const Path file = c.arrange(folder.path());
  const std::string before =
      std::filesystem::is_regular_file(file) ? testing::Slurp(file) : std::string();
  try {
    const std::string picture(256 * 1024, 'p');
    std::optional<FileSizeLimit> full;
    if (c.diskFills) full.emplace(4096);
    ReplaceFile(file, picture);
    ADD_FAILURE() << "the write succeeded";
  } catch (const FileWriteError& error) {
    EXPECT_THAT(error.what(), HasSubstr(file.string()));
    EXPECT_THAT(error.reason(), HasSubstr(c.reason));
  }
  EXPECT_THAT(Names(), ElementsAreArray(c.namesAfter));
  if (std::filesystem::is_regular_file(file)) {
    EXPECT_EQ(testing::Slurp(file), before) << "an old file stays as it was";
  }
}

Path WithOldPicture(const Path& folder) {
  testing::Put(folder / "shot.png", "old picture");
  return folder / "shot.png";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWrites,
    ::testing::Values(
        FailedWrite{"DiskFullOverAnOldFile", &WithOldPicture, true, "File too large", {"shot.png"}},
        FailedWrite{"DiskFullWithoutAnOldFile",
                    [](const Path& folder) { return folder / "shot.png"; },
                    true,
                    "File too large",
                    {}},
        FailedWrite{"FolderIsARegularFile",
                    [](const Path& folder) {
                      testing::Put(folder / "pictures", "not a folder");
                      return folder / "pictures" / "shot.png";
                    },
                    false,
                    "Not a directory (making a new file in its folder)",
                    {"pictures"}},
        FailedWrite{"FolderMissing",
                    [](const Path& folder) { return folder / "none" / "shot.png"; },
                    false,
                    "No such file or directory",
                    {}},
        FailedWrite{"NameTakenByAFolder",
                    [](const Path& folder) {
                      std::filesystem::create_directory(folder / "shot.png");
                      return folder / "shot.png";
                    },
                    false,
                    "Is a directory (putting it in place)",
                    {"shot.png"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
