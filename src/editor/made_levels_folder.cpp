/*
 * Keeps each level as one JSON file and replaces it by way of a temporary and a backup name, so
 * that an interrupted write can be settled later. Read and Write both call Recover before they use
 * the file. List first gathers ids and then goes through Read, so even listing can rename files.
 * The object holds the folder path and a reference to the SaveFileSystem, which has to outlive it.
 */
#include "editor/made_levels_folder.h"

#include <algorithm>
#include <set>

#include "platform/data_json.h"
#include "platform/regular_file.h"
#include "profile/save_file_system.h"

namespace ts {
namespace {

constexpr const char* kExtension = ".json";

std::filesystem::path TempOf(const std::filesystem::path& file) {
  return file.string() + ".tmp";
}
std::filesystem::path BackupOf(const std::filesystem::path& file) {
  return file.string() + ".tmp.bak";
}

MadeLevel Parse(const std::string& bytes, const std::filesystem::path& file) {
  try {
    return MadeLevel::FromJson(ParseDataJson(bytes, file.string()));
  } catch (const MadeLevelError& error) {
    throw MadeLevelError(file.string() + ": " + error.what());
  } catch (const std::exception& error) {
    // ParseDataJson names the file itself.
    throw MadeLevelError(error.what());
  }
}

void DiscardQuietly(SaveFileSystem& files, const std::filesystem::path& path) {
  try {
    if (files.Exists(path)) files.Remove(path);
  } catch (const SaveError&) {
    // Left for the next write to remove: the file in place is what counts.
  }
}

}  // namespace

// Dots and slashes are refused, so an id cannot lead out of the levels folder: "../a" fails at its
// first character.
bool IsMadeLevelId(const std::string& id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

MadeLevelsFolder::MadeLevelsFolder(const std::filesystem::path& dataFolder, SaveFileSystem& files)
    : folder_(dataFolder / kFolderName), files_(files) {}

std::filesystem::path MadeLevelsFolder::FileOf(const std::string& id) const {
  if (!IsMadeLevelId(id)) throw MadeLevelError("'" + id + "' cannot name a level file");
  return folder_ / (id + kExtension);
}

void MadeLevelsFolder::Recover(const std::filesystem::path& file) {
  if (files_.Exists(file)) return;
  // The backup comes before the temporary file: after a stop between the two moves both exist, and
  // the old level is the one put back. The leftover ".tmp" is overwritten by the next write.
  if (files_.Exists(BackupOf(file))) {
    files_.Rename(BackupOf(file), file);
    files_.SyncDirectory(folder_);
    return;
  }
  const std::filesystem::path temp = TempOf(file);
  if (!files_.Exists(temp)) return;
  // With no backup there was no earlier level, so this is a first write. Parsing tells whether its
  // content is complete; only then does it become the level.
  try {
    Parse(files_.ReadFile(temp), temp);
  } catch (const std::exception&) {
    return;  // stopped while it was being written: no level yet
  }
  files_.Rename(temp, file);
  files_.SyncDirectory(folder_);
}

std::vector<MadeLevelEntry> MadeLevelsFolder::List() {
  std::set<std::string> ids;
  std::error_code error;
  // With the error code passed in, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    std::string name = entry.path().filename().string();
    // "<id>.json", or what a stopped write left of it.
    for (const char* tail : {".json.tmp.bak", ".json.tmp", ".json"}) {
      const std::string suffix(tail);
      if (name.size() > suffix.size() && name.ends_with(suffix)) {
        name.resize(name.size() - suffix.size());
        // A level and its leftovers share one id, so the set lists them once. It also sorts as
        // text: "level10" comes before "level2".
        if (IsMadeLevelId(name)) ids.insert(name);
        break;
      }
    }
    if (ids.size() >= kMostLevels) break;
  }
  std::vector<MadeLevelEntry> entries;
  for (const std::string& id : ids) {
    MadeLevelEntry entry{id, std::nullopt, {}};
    try {
      entry.level = Read(id);
    } catch (const std::exception& problem) {
      entry.problem = problem.what();
    }
    // A first write that never finished leaves no level to list.
    if (entry.level || files_.Exists(FileOf(id))) entries.push_back(std::move(entry));
  }
  return entries;
}

MadeLevel MadeLevelsFolder::Read(const std::string& id) {
  const std::filesystem::path file = FileOf(id);
  std::string bytes;
  try {
    // Recover runs first because the level may exist only under its backup or temporary name.
    Recover(file);
    bytes = files_.ReadFile(file);
  } catch (const SaveError& error) {
    throw MadeLevelError(file.string() + " cannot be read: " + error.what());
  }
  return Parse(bytes, file);
}

void MadeLevelsFolder::Write(const std::string& id, const MadeLevel& level) {
  const std::filesystem::path file = FileOf(id);
  const std::string bytes = level.ToJson().dump(1) + "\n";
  // Checked before anything on disk is touched, so a level that is too large leaves the stored one
  // as it was.
  if (bytes.size() > file_limits::kSaveFile) {
    throw MadeLevelError(file.string() + ": the level is too large to keep (over 1 MiB)");
  }
  const std::filesystem::path temp = TempOf(file);
  const std::filesystem::path backup = BackupOf(file);
  try {
    files_.CreateDirectories(folder_);
    // Must come before the new content is written: a complete first write still waiting as ".tmp"
    // would otherwise be overwritten before it became the level.
    Recover(file);
    files_.WriteFileDurably(temp, bytes);
    if (!files_.Exists(file)) {
      files_.Rename(temp, file);
      files_.SyncDirectory(folder_);
      return;
    }
    // The file itself is in place here, so a backup still lying about is out of date and only
    // blocks the name.
    if (files_.Exists(backup)) files_.Remove(backup);
    files_.Rename(file, backup);
    try {
      files_.Rename(temp, file);
    } catch (const SaveError&) {
      // Puts the old level back before the error goes on to the outer handler. Should this rename
      // fail too, the backup stays and the next Recover restores it.
      files_.Rename(backup, file);
      throw;
    }
    files_.SyncDirectory(folder_);
  } catch (const SaveError& error) {
    DiscardQuietly(files_, temp);
    throw MadeLevelError(file.string() + " could not be written: " + error.what());
  }
  // The backup goes only after the folder has been synced with the new file in it. A failure here
  // is ignored, since the write has already succeeded.
  DiscardQuietly(files_, backup);
}

std::string MadeLevelsFolder::Copy(const std::string& id) {
  MadeLevel level = Read(id);
  level.name = (level.name + " 2").substr(0, 200);
  const std::string copy = FreshId();
  Write(copy, level);
  return copy;
}

void MadeLevelsFolder::Delete(const std::string& id) {
  const std::filesystem::path file = FileOf(id);
  try {
    // All three names go: a backup or a whole ".tmp" left alone would be brought back as the level
    // by Recover.
    for (const std::filesystem::path& path : {file, TempOf(file), BackupOf(file)}) {
      if (files_.Exists(path)) files_.Remove(path);
    }
    files_.SyncDirectory(folder_);
  } catch (const SaveError& error) {
    throw MadeLevelError(file.string() + " could not be removed: " + error.what());
  }
}

// Leftovers count as taken, so a new level cannot collide with one awaiting recovery. Nothing is
// reserved: until something is written under the id, the next call returns the same one.
std::string MadeLevelsFolder::FreshId() {
  for (int n = 1;; ++n) {
    const std::string id = "level" + std::to_string(n);
    const std::filesystem::path file = FileOf(id);
    if (!files_.Exists(file) && !files_.Exists(BackupOf(file)) && !files_.Exists(TempOf(file))) {
      return id;
    }
  }
}

}  // namespace ts
