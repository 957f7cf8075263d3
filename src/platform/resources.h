// Resources: the game's built-in assets, read from the assets folder by path.
//
// "LevelData/LevelDataA" names the file <assets>/LevelData/LevelDataA.json.
// Loaded assets are cached by path until UnloadUnusedAssets finds nothing else
// holding them. A template also stays while a copy of it that
// Engine::Instantiate made is in the scene, and keeps the kits it was expanded
// with: a level being rebuilt (which unloads first) is copied again from
// memory, and the next level reads only its own file. Once nothing of them is
// in use, the next UnloadUnusedAssets drops them and a later load reads the
// files again. Every failure throws AssetError naming the file and the reason.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene_template.h"

namespace ts {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  Resources(Engine& engine, std::filesystem::path root) : engine_(engine), root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  // Refuses paths that would leave the assets folder (absolute, "..", empty parts).
  std::filesystem::path FileOf(std::string_view assetPath, std::string_view extension = ".json") const;
  // The file's JSON, as ParseDataJson reads it (nesting limited).
  nlohmann::json ReadJson(std::string_view assetPath) const;

  // A data asset: T provides `static T FromJson(const nlohmann::json&)`, which
  // throws std::exception for content it cannot use.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view assetPath) {
    const std::string key = std::string(typeid(T).name()) + ':' + std::string(assetPath);
    if (auto it = cache_.find(key); it != cache_.end()) {
      return std::static_pointer_cast<const T>(it->second);
    }
    const nlohmann::json document = ReadJson(assetPath);
    std::shared_ptr<const T> asset;
    try {
      asset = std::make_shared<const T>(T::FromJson(document));
    } catch (const std::exception& error) {
      throw AssetError(FileOf(assetPath).string() + ": " + error.what());
    }
    cache_.emplace(key, asset);
    return asset;
  }

  // Kit placements in the file are expanded first (kit_expansion.h).
  std::shared_ptr<const Template> LoadTemplate(std::string_view assetPath);

  // Drops every cached asset that nothing outside the cache holds, templates
  // with a copy in the scene aside (with the kits they hold).
  void UnloadUnusedAssets();
  std::size_t loadedCount() const { return cache_.size() + templates_.size(); }

 private:
  struct LoadedTemplate {
    std::shared_ptr<const Template> asset;
    std::vector<std::shared_ptr<const void>> kits;  // keeps them in `cache_`
  };

  Engine& engine_;
  std::filesystem::path root_;
  std::unordered_map<std::string, std::shared_ptr<const void>> cache_;
  std::unordered_map<std::string, LoadedTemplate> templates_;
};

}  // namespace ts
