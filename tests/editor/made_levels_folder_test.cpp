// The made levels in the data folder: written whole or not at all, listed
// with a plain reason for a damaged file while the others still list, and
// opened, copied and deleted.
#include "editor/made_levels_folder.h"

#include <fstream>

#include <gtest/gtest.h>

#include "profile/save_file_system.h"
#include "support/engine_test.h"
#include "support/file_bytes.h"

namespace ts {
namespace {

using testing::ScratchDir;

// The pose holds values that stand out, turn 90, scale 1.5 and color 2, so a field lost or swapped
// on the way through a file makes the whole-level comparison fail. 1.5 is exact both as a float
// and as a double, so plain equality works after a round trip.
MadeLevel Named(const std::string& name) {
  MadeLevel level;
  level.name = name;
  level.objects.push_back(PlacedKit{"Cat1", "Cat", KitPose{{1, 0, 2}, 90, 1.5f, 2, true}, {}});
  level.targets.push_back(MadeTarget{"Cat1", std::nullopt});
  return level;
}

// Puts raw bytes on the disk without going through MadeLevelsFolder, so a test can plant a file
// that the folder's own writing would not produce. It creates the parent folder first because some
// tests call it before anything has been written there.
void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Files whose Nth rename fails, as a full disk or a crash between moves would.
class RenameFails final : public SaveFileSystem {
 public:
  explicit RenameFails(int failing) : failing_(failing) {}
  std::string ReadFile(const std::filesystem::path& p) override { return real_.ReadFile(p); }
  void WriteFileDurably(const std::filesystem::path& p, std::string_view b) override {
    real_.WriteFileDurably(p, b);
  }
  bool Exists(const std::filesystem::path& p) override { return real_.Exists(p); }
  void Remove(const std::filesystem::path& p) override { real_.Remove(p); }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    // The count goes up before the comparison, so 1 fails the very first rename. The throw comes
    // before the real move, which leaves the disk as it was, and later renames go through again,
    // so any attempt to undo the write can succeed.
    if (++renames_ == failing_) throw SaveError("rename " + from.string() + ": no space left");
    real_.Rename(from, to);
  }
  void SyncDirectory(const std::filesystem::path& d) override { real_.SyncDirectory(d); }
  void CreateDirectories(const std::filesystem::path& d) override { real_.CreateDirectories(d); }

 private:
  PosixSaveFileSystem real_;
  int failing_;
  // Counts over the whole life of the object, so each case needs a fresh RenameFails.
  int renames_ = 0;
};

TEST(MadeLevelsFolder, KeepsEachLevelInItsOwnFileAndReadsItBack) {
  ScratchDir data;
  PosixSaveFileSystem files;
  MadeLevelsFolder folder(data.path(), files);
  EXPECT_TRUE(folder.List().empty());  // no folder yet
  const std::string first = folder.FreshId();
  folder.Write(first, Named("Yard"));
  // The second id is asked for only after the first level is on the disk, so a folder that picks
  // ids by looking at existing files passes too.
  const std::string second = folder.FreshId();
  EXPECT_NE(first, second);
  folder.Write(second, Named("Pond"));
  EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "levels" / (first + ".json")));
  EXPECT_EQ(folder.Read(first), Named("Yard"));

  const std::string copy = folder.Copy(second);
  // A copy gets its own file and a changed name, here "Pond" becoming "Pond 2", so the two can be
  // told apart in the list.
  EXPECT_EQ(folder.Read(copy).name, "Pond 2");
  folder.Delete(first);
  const std::vector<MadeLevelEntry> entries = folder.List();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].level->name, "Pond");
  EXPECT_EQ(entries[1].level->name, "Pond 2");
}

// A level kept by a game from before the document's second format: every
// field of every pose written, numbers as doubles widened from floats.
TEST(MadeLevelsFolder, ALevelKeptInTheFirstFormatStillOpensAndListsAsItWas) {
  ScratchDir data;
  PosixSaveFileSystem files;
  MadeLevelsFolder folder(data.path(), files);
  // The text spells out the same level as Named("Yard"), written by hand so that reading the first
  // format is tested apart from how the folder writes levels now.
  Write(folder.folder() / "old.json", R"({
 "backdrop": "day", "duration": 20.0, "ground": "grass", "madeLevel": 1, "name": "Yard",
 "objects": [{"color": 2, "id": "Cat1", "keys": [], "kit": "Cat",
              "position": [1.0, 0.0, 2.0], "scale": 1.5, "shown": true, "turn": 90.0}],
 "targets": [{"object": "Cat1"}]}
)");
  EXPECT_EQ(folder.Read("old"), Named("Yard"));
  const std::vector<MadeLevelEntry> entries = folder.List();
  ASSERT_EQ(entries.size(), 1u);
  // Stops here if the level is missing, since the next check dereferences it, and prints the
  // folder's own reason.
  ASSERT_TRUE(entries[0].level.has_value()) << entries[0].problem;
  EXPECT_EQ(*entries[0].level, Named("Yard"));
}

struct DamagedFileCase {
  const char* name;
  std::string bytes;
  // Text that the listed problem must contain. Where it is just "broken.json", as for the empty
  // and the cut-short file, the case asks for no more than the file name.
  const char* reason;
};

class DamagedLevelFile : public ::testing::TestWithParam<DamagedFileCase> {};

TEST_P(DamagedLevelFile, ListsWithItsReasonWhileTheOthersStillList) {
  ScratchDir data;
  PosixSaveFileSystem files;
  MadeLevelsFolder folder(data.path(), files);
  folder.Write("good", Named("Good"));
  Write(folder.folder() / "broken.json", GetParam().bytes);
  const std::vector<MadeLevelEntry> entries = folder.List();
  ASSERT_EQ(entries.size(), 2u);
  // The damaged file is expected first, "broken" before "good", so the indexes below depend on the
  // order in which the folder lists its files.
  const MadeLevelEntry& broken = entries[0];
  EXPECT_EQ(broken.id, "broken");
  EXPECT_FALSE(broken.level.has_value());
  EXPECT_NE(broken.problem.find("broken.json"), std::string::npos) << broken.problem;
  EXPECT_NE(broken.problem.find(GetParam().reason), std::string::npos) << broken.problem;
  ASSERT_TRUE(entries[1].level.has_value());
  EXPECT_EQ(entries[1].level->name, "Good");
  // Listing turns the damage into an entry with a problem text, while reading the same id throws.
  EXPECT_THROW(folder.Read("broken"), MadeLevelError);
}

// The nested case has 5000 opening and 5000 closing brackets, so they balance and only the depth
// is wrong. The large one is 1048576 + 10 spaces, ten bytes over 1 MiB.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLevelFile,
    ::testing::Values(
        DamagedFileCase{"Empty", "", "broken.json"},
        DamagedFileCase{"CutShort", R"({"madeLevel": 1, "name": "Ha)", "broken.json"},
        DamagedFileCase{"NotALevel", R"({"levelList": []})", "madeLevel"},
        DamagedFileCase{"DeepNesting", std::string(5000, '[') + std::string(5000, ']'), "deep"},
        DamagedFileCase{"TooLarge", std::string((1 << 20) + 10, ' '), "cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MadeLevelsFolder, AFailedWriteLeavesTheOldLevelWhole) {
  ScratchDir data;
  PosixSaveFileSystem plain;
  MadeLevelsFolder(data.path(), plain).Write("mine", Named("Old"));
  // With 1 the old file has not moved yet. With 2 it has already stepped aside and must be found
  // again under its id.
  for (int failing : {1, 2}) {  // moving the old file aside, moving the new one in
    RenameFails files(failing);
    MadeLevelsFolder folder(data.path(), files);
    EXPECT_THROW(folder.Write("mine", Named("New")), MadeLevelError);
    // A second folder over the plain file system sees only what the failed write left on the disk.
    // The list must hold one entry, so leftover files do not show up as levels.
    MadeLevelsFolder after(data.path(), plain);
    EXPECT_EQ(after.Read("mine").name, "Old") << "rename " << failing;
    EXPECT_EQ(after.List().size(), 1u);
  }
}

TEST(MadeLevelsFolder, AWriteStoppedBetweenItsMovesIsPutRightOnTheNextRead) {
  ScratchDir data;
  PosixSaveFileSystem files;
  MadeLevelsFolder folder(data.path(), files);
  folder.Write("mine", Named("Old"));
  // Stopped after the old file stepped aside, before the new one moved in.
  std::filesystem::rename(folder.FileOf("mine"), folder.folder() / "mine.json.tmp.bak");
  Write(folder.folder() / "mine.json.tmp", R"({"madeLevel": 1, "na)");
  // At this point mine.json is missing, mine.json.tmp.bak holds the whole old level and
  // mine.json.tmp is cut short. The folder has to prefer the backup and list it as one level.
  const std::vector<MadeLevelEntry> entries = folder.List();
  ASSERT_EQ(entries.size(), 1u);
  ASSERT_TRUE(entries[0].level.has_value()) << entries[0].problem;
  EXPECT_EQ(entries[0].level->name, "Old");
  // A first write stopped while writing leaves nothing to list.
  Write(folder.folder() / "fresh.json.tmp", R"({"madeLevel": 1, "na)");
  EXPECT_EQ(folder.List().size(), 1u);
}

TEST(MadeLevelsFolder, RefusesNamesThatWouldLeaveTheFolder) {
  ScratchDir data;
  PosixSaveFileSystem files;
  MadeLevelsFolder folder(data.path(), files);
  // An id becomes a file name with .json added, so the empty id, a path and an id with a dot are
  // all refused before anything is written.
  for (const char* id : {"", "../non", "a/b", "level.json"}) {
    EXPECT_THROW(folder.Write(id, Named("X")), MadeLevelError) << id;
  }
}

}  // namespace
}  // namespace ts
