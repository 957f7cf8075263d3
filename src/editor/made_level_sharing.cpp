/*
 * Moves made levels in and out of share codes. On the way out a level becomes compact JSON and
 * then a code; on the way in, pasted text is cut down to its code, and the decoded result yields
 * either the editor's document or a game level written from it. Documents from outside pass
 * through LevelFromSharedDocument, so their errors read alike. ChecksWithMadeLevels ties the two
 * sides together by giving the decoder a callback into GameLevelOfDocument.
 */
#include "editor/made_level_sharing.h"

#include <memory>

#include "editor/kit_picture.h"
#include "editor/kit_shape.h"
#include "editor/made_level_source.h"
#include "platform/data_json.h"
#include "platform/regular_file.h"
#include "share/share_code.h"
#include "share/shared_level.h"

namespace ts {

std::string SharedText(const MadeLevel& level) {
  return level.ToJson().dump();
}

MadeLevel LevelFromShared(std::string_view text) {
  // The same bound as a level kept in the data folder.
  if (text.size() > file_limits::kSaveFile) throw MadeLevelError("the shared level is too long");
  // A MadeLevelError goes on untouched, since LevelFromSharedDocument has already put "the shared
  // level: " before its message. Other exceptions, such as the parser's, are turned into
  // MadeLevelError so callers have one type to catch.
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
  return WriteGameLevel(level, shapes, GameLevelOptions{"MadeLevel", [](std::string_view kit) {
                                                          return KitPicture(kit);
                                                        }});
}

std::string MadeLevelShareCode(const MadeLevel& level) {
  return EncodeMadeLevelCode(SharedText(level));
}

ShareCodeResult GameLevelOfDocument(const nlohmann::json& document, const ShareCodeChecks& checks,
                                    const KitShapes& shapes) {
  ShareCodeResult result;
  try {
    const MadeLevel level = LevelFromSharedDocument(document);
    // Kits are checked before the level is written, so a missing one is reported as kUnknownKit
    // with its object's id. Left to the writer, its exception would come out as kDamaged below.
    // With no isKnownKit set, this check is skipped.
    for (const PlacedKit& object : level.objects) {
      if (checks.isKnownKit && !checks.isKnownKit(object.kit)) {
        result.fault = ShareCodeFault::kUnknownKit;
        result.reason = "the shared level: the object '" + object.id + "' is of the kit '" +
                        object.kit + "', which this game does not have";
        return result;
      }
    }
    result.level = SharedGameLevel(level, shapes);
  } catch (const std::exception& error) {  // MadeLevelError, or the kit's file unreadable
    result.fault = ShareCodeFault::kDamaged;
    result.reason = error.what();
  }
  return result;
}

ShareCodeChecks ChecksWithMadeLevels(Resources& resources) {
  ShareCodeChecks checks = ChecksAgainstAssets(resources);
  // Shared by the copies of the checks: a kit's shape is read once per reading.
  auto shapes = std::make_shared<KitShapeCache>(resources);
  // The lambda keeps its own copy of the checks, taken before levelOfDocument is set, so it does
  // not refer to the local that is about to be returned. The inner lambda names its return type
  // because a deduced one would copy the shape.
  checks.levelOfDocument = [kits = checks, shapes](const nlohmann::json& document) {
    return GameLevelOfDocument(document, kits, [&shapes](std::string_view kit) -> const KitShape& {
      return shapes->Of(kit);
    });
  };
  return checks;
}

// The document wins when both are there. A result with neither, such as a refused code, gives
// nothing instead of throwing.
std::optional<MadeLevel> MadeLevelCarriedBy(const ShareCodeResult& decoded) {
  if (decoded.document) return LevelFromSharedDocument(*decoded.document);
  if (decoded.level) return MadeLevelCarriedBy(*decoded.level);
  return std::nullopt;
}

std::optional<MadeLevel> MadeLevelCarriedBy(const nlohmann::json& gameLevel) {
  const auto components = gameLevel.find("components");
  if (!gameLevel.is_object() || components == gameLevel.end() || !components->is_array()) {
    return std::nullopt;
  }
  const nlohmann::json* carried = nullptr;
  // The loop goes on after a match so that a second document is noticed. The pointer refers into
  // gameLevel, so nothing is copied before the level is read.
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

// The result is a view into the caller's text and lives no longer than it. From " ?a=1&play=XY#top
// " comes "XY".
std::string_view CodeInPasted(std::string_view pasted) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = pasted.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  pasted = pasted.substr(first, pasted.find_last_not_of(kSpace) - first + 1);
  // A link: the query's play= (at the query's start or after an '&').
  for (std::size_t at = pasted.find("play="); at != std::string_view::npos;
       at = pasted.find("play=", at + 1)) {
    // Skips "play=" at the end of a longer name: in "?display=1&play=XY" the first hit follows an
    // 's', and the search moves on to the second. A hit at position 0 counts as a parameter.
    if (at > 0 && pasted[at - 1] != '?' && pasted[at - 1] != '&') continue;
    std::string_view code = pasted.substr(at + 5);
    return code.substr(0, code.find_first_of("&#"));
  }
  return pasted;
}

// The address is expected without a query of its own, since "?play=" is appended as it stands.
std::string PlayLink(std::string_view pageAddress, std::string_view code) {
  return std::string(pageAddress) + "?play=" + std::string(code);
}

}  // namespace ts
