// LevelData: the level catalogue, an ordered list of level template names,
// read from assets/LevelData/LevelDataA.json:
//   { "levelList": [ { "name": "Harbour" }, ... ] }
// Level "Harbour" is the template assets/Level/Harbour.json.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ts {

struct Level {
  std::string name;
};

struct LevelData {
  static constexpr const char* kPath = "LevelData/LevelDataA";

  std::vector<Level> levelList;

  // Throws std::invalid_argument naming the entry for anything it cannot use.
  static LevelData FromJson(const nlohmann::json& document);
};

}  // namespace ts
