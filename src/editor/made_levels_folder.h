// MadeLevelsFolder: the levels the player made, one file each in the data
// folder's "levels" folder ("<id>.json", the made level's own document).
//
// A file is written whole or not at all, in the save store's sequence
// (save_store.h): the new content goes to "<id>.json.tmp" and is flushed,
// the old file steps aside to "<id>.json.tmp.bak", the new one moves in, the
// folder is flushed and the old one removed. A crash between the moves
// leaves the old file as "<id>.json.tmp.bak", which the next listing or
// reading puts back; a first write stopped before its move leaves a ".tmp"
// that is used only when it reads as a whole level.
//
// The files come from outside the game: each is read on its own, and a
// damaged one is listed with a plain reason while the others list as usual.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/made_level.h"

namespace ts {

class SaveFileSystem;

struct MadeLevelEntry {
  std::string id;                  // the file's name without ".json"
  std::optional<MadeLevel> level;  // nothing when the file cannot be used
  std::string problem;             // why not, naming the file
};

class MadeLevelsFolder {
 public:
  static constexpr const char* kFolderName = "levels";
  static constexpr std::size_t kMostLevels = 200;

  // `dataFolder` is the game's data folder; the levels are in its "levels".
  MadeLevelsFolder(const std::filesystem::path& dataFolder, SaveFileSystem& files);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path FileOf(const std::string& id) const;

  // Every level file, sorted by id. A missing folder lists nothing.
  std::vector<MadeLevelEntry> List();
  // Throws MadeLevelError naming the file for one that cannot be read or used.
  MadeLevel Read(const std::string& id);
  // Throws MadeLevelError naming the file and the reason; the old file stays.
  void Write(const std::string& id, const MadeLevel& level);
  // A copy under a fresh id, named "<name> 2"; returns the new id.
  std::string Copy(const std::string& id);
  void Delete(const std::string& id);
  // "level1", "level2"...: the first id no file has.
  std::string FreshId();

 private:
  void Recover(const std::filesystem::path& file);

  std::filesystem::path folder_;
  SaveFileSystem& files_;
};

// Letters, digits, '_' and '-', 1 to 64 of them.
bool IsMadeLevelId(const std::string& id);

}  // namespace ts
