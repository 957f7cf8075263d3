#include "editor/made_level_sharing.h"

#include "editor/kit_picture.h"
#include "editor/made_level_source.h"
#include "platform/data_json.h"
#include "platform/regular_file.h"
#include "share/share_code.h"

namespace ts {

std::string SharedText(const MadeLevel& level) {
  return level.ToJson().dump();
}

MadeLevel LevelFromShared(std::string_view text) {
  // The same bound as a level kept in the data folder.
  if (text.size() > file_limits::kSaveFile) throw MadeLevelError("the shared level is too long");
  try {
    return LevelFromSharedDocument(ParseDataJson(text, "the shared level"));
  } catch (const MadeLevelError&) {
    throw;
  } catch (const std::exception& error) {
    throw MadeLevelError(error.what());
  }
}

MadeLevel LevelFromSharedDocument(const nlohmann::json& document) {
  try {
    return MadeLevel::FromJson(document);
  } catch (const MadeLevelError& error) {
    throw MadeLevelError(std::string("the shared level: ") + error.what());
  } catch (const std::exception& error) {
    throw MadeLevelError(std::string("the shared level: ") + error.what());
  }
}

nlohmann::json SharedGameLevel(const MadeLevel& level, const KitShapes& shapes) {
  nlohmann::json file = WriteGameLevel(
      level, shapes,
      GameLevelOptions{"MadeLevel", [](std::string_view kit) { return KitPicture(kit); }});
  file["components"].push_back(
      nlohmann::json{{"type", MadeLevelSource::kTypeName}, {"document", level.ToJson()}});
  return file;
}

std::string MadeLevelShareCode(const MadeLevel& level, const KitShapes& shapes) {
  return EncodeShareCode(SharedGameLevel(level, shapes).dump());
}

std::optional<MadeLevel> MadeLevelCarriedBy(const nlohmann::json& gameLevel) {
  const auto components = gameLevel.find("components");
  if (!gameLevel.is_object() || components == gameLevel.end() || !components->is_array()) {
    return std::nullopt;
  }
  const nlohmann::json* carried = nullptr;
  for (const nlohmann::json& entry : *components) {
    const auto type = entry.find("type");
    if (!entry.is_object() || type == entry.end() || *type != MadeLevelSource::kTypeName) continue;
    if (carried != nullptr) throw MadeLevelError("the shared level carries two documents");
    const auto document = entry.find("document");
    if (document == entry.end()) throw MadeLevelError("the shared level's document is missing");
    carried = &*document;
  }
  if (carried == nullptr) return std::nullopt;
  return LevelFromSharedDocument(*carried);
}

std::string_view CodeInPasted(std::string_view pasted) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = pasted.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  pasted = pasted.substr(first, pasted.find_last_not_of(kSpace) - first + 1);
  // A link: the query's play= (at the query's start or after an '&').
  for (std::size_t at = pasted.find("play="); at != std::string_view::npos;
       at = pasted.find("play=", at + 1)) {
    if (at > 0 && pasted[at - 1] != '?' && pasted[at - 1] != '&') continue;
    std::string_view code = pasted.substr(at + 5);
    return code.substr(0, code.find_first_of("&#"));
  }
  return pasted;
}

std::string PlayLink(std::string_view pageAddress, std::string_view code) {
  return std::string(pageAddress) + "?play=" + std::string(code);
}

}  // namespace ts
