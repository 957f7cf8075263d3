#include "level/level_data.h"

#include <stdexcept>

namespace ts {

LevelData LevelData::FromJson(const nlohmann::json& document) {
  LevelData data;
  if (!document.is_object()) throw std::invalid_argument("the catalogue must be a JSON object");
  auto list = document.find("levelList");
  if (list == document.end()) return data;  // a new catalogue: empty, never missing
  if (!list->is_array()) throw std::invalid_argument("\"levelList\" must be an array");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& entry = (*list)[i];
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
      throw std::invalid_argument("entry " + std::to_string(i) + " needs a \"name\"");
    }
    data.levelList.push_back(Level{entry["name"].get<std::string>()});
  }
  return data;
}

}  // namespace ts
