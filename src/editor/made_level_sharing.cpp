#include "editor/made_level_sharing.h"

#include "platform/data_json.h"
#include "platform/regular_file.h"

namespace ts {

std::string SharedText(const MadeLevel& level) {
  return level.ToJson().dump();
}

MadeLevel LevelFromShared(std::string_view text) {
  // The same bound as a level kept in the data folder.
  if (text.size() > file_limits::kSaveFile) throw MadeLevelError("the shared level is too long");
  try {
    return MadeLevel::FromJson(ParseDataJson(text, "the shared level"));
  } catch (const MadeLevelError& error) {
    throw MadeLevelError(std::string("the shared level: ") + error.what());
  } catch (const std::exception& error) {
    throw MadeLevelError(error.what());
  }
}

}  // namespace ts
