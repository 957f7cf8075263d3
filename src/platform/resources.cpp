/*
 * Maps asset paths to files under the root folder and parses them, holding expanded templates in
 * one map and other assets in another. A template load passes through FileOf, ReadJson, kit
 * expansion and ReadTemplate, and is cached only once all of them have succeeded.
 * UnloadUnusedAssets goes by reference counts to decide what may leave the maps.
 */
#include "platform/resources.h"

#include "platform/data_json.h"
#include "platform/engine.h"
#include "platform/kit_expansion.h"
#include "platform/kit_library.h"
#include "platform/regular_file.h"

namespace ts {

std::filesystem::path Resources::FileOf(std::string_view assetPath,
                                        std::string_view extension) const {
  const std::filesystem::path relative(assetPath);
  bool safe = !assetPath.empty() && relative.is_relative() && !relative.has_root_name();
  for (const auto& part : relative) {
    // A trailing slash shows up here as an empty last part: "Levels/" gives "Levels" and "".
    if (part.empty() || part == ".." || part == ".") safe = false;
  }
  if (!safe || assetPath.find('\\') != std::string_view::npos ||
      assetPath.find('\0') != std::string_view::npos) {
    throw AssetError("'" + std::string(assetPath) + "' is not an asset path inside " +
                     root_.string());
  }
  std::filesystem::path file = root_ / relative;
  // Appending keeps dots in the name: "Level.1" becomes "Level.1.json", where replace_extension
  // would give "Level.json".
  file += std::string(extension);
  return file;
}

nlohmann::json Resources::ReadJson(std::string_view assetPath) const {
  const std::filesystem::path file = FileOf(assetPath);
  std::string text;
  try {
    text = ReadRegularFile(file, file_limits::kDataFile);
  } catch (const FileReadError& error) {
    throw AssetError(error.what());
  }
  return ParseDataJson(text, file.string());
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view assetPath) {
  std::string key(assetPath);
  if (auto it = templates_.find(key); it != templates_.end()) return it->second.asset;
  const std::string source = FileOf(assetPath).string();
  nlohmann::json document = ReadJson(assetPath);
  KitLibrary kits(*this);
  ExpandKits(document, kits, source);
  LoadedTemplate loaded{ReadTemplate(engine_, document, source), {}};
  // The library is local, so its references move into the entry; they keep the kits' use counts
  // above 1 in UnloadUnusedAssets.
  for (std::shared_ptr<const Kit>& kit : kits.found()) loaded.kits.push_back(std::move(kit));
  std::shared_ptr<const Template> asset = loaded.asset;
  templates_.emplace(std::move(key), std::move(loaded));
  return asset;
}

void Resources::UnloadUnusedAssets() {
  // Templates first: the kits that a dropped template held are then unused too.
  std::erase_if(templates_, [](const auto& entry) {
    // A count of 1 is the map's own pointer. Scene copies are tracked by the template itself, not
    // by this count.
    const std::shared_ptr<const Template>& asset = entry.second.asset;
    return asset.use_count() == 1 && !asset->hasCopyInScene();
  });
  std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace ts
