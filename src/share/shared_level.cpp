/*
 * Turns a share code into a level template in stages, then hands it to the loader. Decoding comes
 * first, then the decoded JSON is changed in place by the kits and the target pictures, and the
 * template is built from the result. A refused code comes back as a null level with a fault and a
 * reason, so a caller tests the result before it passes the level to PlaySharedLevel.
 */
#include "share/shared_level.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "level/build_level.h"
#include "level/game_manager.h"
#include "pictures/target_pictures.h"
#include "platform/engine.h"
#include "platform/kit_expansion.h"
#include "platform/kit_library.h"
#include "platform/resources.h"
#include "platform/scene_template.h"

namespace ts {

std::string SharedLevelSource(const nlohmann::json& level) {
  const auto name = level.find("name");
  const std::string shown = name != level.end() && name->is_string() ? name->get<std::string>() : "";
  return "share code '" + shown + "'";
}

ShareCodeChecks ChecksAgainstAssets(Resources& resources) {
  ShareCodeChecks checks;
  checks.isKnownKit = [&resources](std::string_view kit) {
    // The name is checked before a path is made from it. A file system error counts as an unknown
    // kit, since the error-code overload does not throw. The check holds `resources` by reference,
    // which must outlive it.
    if (!IsKitName(kit)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(KitLibrary(resources).FileOf(kit), error);
  };
  return checks;
}

SharedLevel ReadSharedLevel(Engine& engine, std::string_view code) {
  return ReadSharedLevel(engine, code, ChecksAgainstAssets(engine.resources()));
}

SharedLevel ReadSharedLevel(Engine& engine, std::string_view code, const ShareCodeChecks& checks) {
  ShareCodeResult decoded = DecodeShareCode(code, checks);
  if (!decoded) return {nullptr, decoded.fault, "share code: " + decoded.reason};
  const std::string source = SharedLevelSource(*decoded.level);
  // Only an AssetError becomes a refusal; another exception goes on to the caller.
  try {
    KitLibrary kits(engine.resources());
    ExpandKits(*decoded.level, kits, source);
    AddTargetPictures(*decoded.level);  // drawn by the game where the backend can
    std::shared_ptr<const Template> level = ReadTemplate(engine, *decoded.level, source);
    return {std::move(level), ShareCodeFault::kNone, {}};
  } catch (const AssetError& error) {
    return {nullptr, ShareCodeFault::kUnknownField, error.what()};
  }
}

void PlaySharedLevel(GameManager& game, std::shared_ptr<const Template> level) {
  BuildLevel* loader = game.gameObject().GetComponent<BuildLevel>();
  if (loader == nullptr) throw std::logic_error("the game controller has no BuildLevel");
  // Set before the restart, because the restart is what builds from it.
  loader->sharedLevel = std::move(level);
  game.LevelRestart();
}

}  // namespace ts
