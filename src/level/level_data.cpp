/*
 * Turns parsed JSON into the catalogue and into a level's moments, refusing bad content with an
 * exception that says what was wrong. The two codecs nest: the list codec calls the single-moment
 * codec for each element and adds the element's index to its error. FromJson stands apart, walks
 * the catalogue in file order and throws std::invalid_argument instead of FieldError.
 */
#include "level/level_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ts {

void FieldCodec<LevelEvent>::Read(const nlohmann::json& value, LevelEvent& out,
                                  const LoadContext&) {
  if (!value.is_object()) {
    throw FieldError("a moment is {\"time\": seconds, \"icon\": name}, got " +
                     detail::KindOf(value));
  }
  // Unknown keys are refused, so a misspelt one such as "tiem" is named in the error.
  for (const auto& [key, _] : value.items()) {
    if (key != "time" && key != "icon") throw FieldError("a moment has no '" + key + "'");
  }
  const auto time = value.find("time");
  if (time == value.end() || !time->is_number()) {
    throw FieldError("a moment needs a \"time\" in seconds");
  }
  // Whole numbers pass too: 6 is read as 6.0. The range is checked on the double, before it is
  // narrowed to float.
  const double seconds = time->get<double>();
  // The slider runs from the timeline's start: a moment before it, or past any
  // timeline a float can hold, has no place there.
  if (!std::isfinite(seconds) || seconds < 0.0 || seconds > 1.0e6) {
    throw FieldError("a moment's time must be 0 to 1000000 seconds, got " + time->dump());
  }
  const auto icon = value.find("icon");
  if (icon == value.end() || !icon->is_string()) {
    throw FieldError("a moment needs an \"icon\"");
  }
  const std::string& name = icon->get_ref<const std::string&>();
  if (std::find(kEventIcons.begin(), kEventIcons.end(), name) == kEventIcons.end()) {
    std::string known;
    for (std::string_view each : kEventIcons)
      known += (known.empty() ? "" : ", ") + std::string(each);
    throw FieldError("no icon '" + name + "' (there are " + known + ")");
  }
  // Nothing is written to `out` until both values have passed, so a refused moment leaves it as it
  // was.
  out.time = static_cast<float>(seconds);
  out.icon = name;
}

void FieldCodec<std::vector<LevelEvent>>::Read(const nlohmann::json& value,
                                               std::vector<LevelEvent>& out,
                                               const LoadContext& context) {
  if (!value.is_array()) throw FieldError("expected an array, got " + detail::KindOf(value));
  if (value.size() > kMostLevelEvents) {
    throw FieldError("at most " + std::to_string(kMostLevelEvents) + " moments, got " +
                     std::to_string(value.size()));
  }
  // Filled apart and moved into `out` only when every moment has been read: one bad entry leaves
  // the old list whole. Moments keep the file's order; they are neither sorted nor checked for
  // equal times.
  std::vector<LevelEvent> events(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    try {
      FieldCodec<LevelEvent>::Read(value[i], events[i], context);
    } catch (const FieldError& error) {
      throw FieldError("moment " + std::to_string(i) + ": " + error.what());
    }
  }
  out = std::move(events);
}

LevelData LevelData::FromJson(const nlohmann::json& document) {
  LevelData data;
  if (!document.is_object()) throw std::invalid_argument("the catalogue must be a JSON object");
  auto list = document.find("levelList");
  if (list == document.end()) return data;  // a new catalogue: empty, never missing
  if (!list->is_array()) throw std::invalid_argument("\"levelList\" must be an array");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& entry = (*list)[i];
    // The order of these tests matters: on a const JSON object, operator[] may only be used for a
    // key that exists, so contains() comes first.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
      throw std::invalid_argument("entry " + std::to_string(i) + " needs a \"name\"");
    }
    // Position is meaningful: the title and the levels screen number a level by its index here,
    // plus one.
    data.levelList.push_back(Level{entry["name"].get<std::string>()});
  }
  return data;
}

}  // namespace ts
