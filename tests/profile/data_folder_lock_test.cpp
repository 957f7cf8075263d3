// One game at a time on a data folder: a second lock on the same folder is
// refused, in the same process and in another, until the first is let go.
#include "profile/data_folder_lock.h"

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace ts {
namespace {

using State = DataFolderLock::State;

// The state a lock taken in a child process finds, as its exit status.
State StateInAnotherProcess(const std::filesystem::path& folder) {
  const pid_t child = ::fork();
  if (child == 0) {
    const DataFolderLock lock(folder);
    ::_exit(static_cast<int>(lock.state()));
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  return static_cast<State>(WEXITSTATUS(status));
}

TEST(DataFolderLock, ASecondLockOnTheFolderIsRefusedUntilTheFirstIsLetGo) {
  testing::ScratchDir scratch;
  const std::filesystem::path folder = scratch.path() / "data";
  std::optional<DataFolderLock> first(folder);
  ASSERT_EQ(first->state(), State::kHeld) << first->reason();
  EXPECT_TRUE(std::filesystem::exists(folder / DataFolderLock::kLockFile));

  EXPECT_EQ(DataFolderLock(folder).state(), State::kBusy);
  EXPECT_EQ(StateInAnotherProcess(folder), State::kBusy);
  EXPECT_EQ(DataFolderLock(scratch.path()).state(), State::kHeld) << "another folder is free";

  first.reset();
  EXPECT_EQ(StateInAnotherProcess(folder), State::kHeld);
  EXPECT_EQ(DataFolderLock(folder).state(), State::kHeld);
}

}  // namespace
}  // namespace ts
