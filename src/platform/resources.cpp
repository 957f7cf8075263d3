#include "platform/resources.h"

#include "platform/data_json.h"
#include "platform/engine.h"
#include "platform/kit_expansion.h"
#include "platform/regular_file.h"

namespace ts {

std::filesystem::path Resources::FileOf(std::string_view assetPath,
                                        std::string_view extension) const {
  const std::filesystem::path relative(assetPath);
  bool safe = !assetPath.empty() && relative.is_relative() && !relative.has_root_name();
  for (const auto& part : relative) {
    if (part.empty() || part == ".." || part == ".") safe = false;
  }
  if (!safe || assetPath.find('\\') != std::string_view::npos ||
      assetPath.find('\0') != std::string_view::npos) {
    throw AssetError("'" + std::string(assetPath) + "' is not an asset path inside " +
                     root_.string());
  }
  std::filesystem::path file = root_ / relative;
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
  const std::string key = "template:" + std::string(assetPath);
  if (auto it = cache_.find(key); it != cache_.end()) {
    return std::static_pointer_cast<const Template>(it->second);
  }
  std::shared_ptr<const Template> loaded = ReadTemplate(
      engine_, WithKitsExpanded(ReadJson(assetPath), *this, FileOf(assetPath).string()),
      FileOf(assetPath).string());
  cache_.emplace(key, loaded);
  return loaded;
}

void Resources::UnloadUnusedAssets() {
  std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace ts
