// LevelData: the level catalogue, an ordered list of level template names,
// read from assets/LevelData/LevelDataA.json:
//   { "levelList": [ { "name": "Harbour" }, ... ] }
// Level "Harbour" is the template assets/Level/Harbour.json.
//
// LevelEvent: a moment of a level that the player would notice (the dawn,
// the train's arrival, the lights coming on), shown as a small icon over the
// time slider. In a level file, beside the targets (optional):
//   "events": [{"time": 6.5, "icon": "sunrise"}, ...]
// with the time in seconds of the level's timeline and one of kEventIcons.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/field_codec.h"

namespace ts {

// The pictures a moment can show, each drawn as Images/UI/Events/<name>.
inline constexpr std::array<std::string_view, 12> kEventIcons = {
    "sunrise", "sunset", "moon", "rain", "snow", "lights",
    "arrival", "bell",   "wind", "tide", "leaf", "spark"};

// More moments than this would crowd the slider past reading.
inline constexpr std::size_t kMostLevelEvents = 12;

struct LevelEvent {
  float time = 0.0f;  // seconds of the level's timeline
  std::string icon;
};

template <>
struct FieldCodec<LevelEvent> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, LevelEvent& out, const LoadContext& context);
};

// A whole list, read as the level file gives it: too long a list is refused too.
template <>
struct FieldCodec<std::vector<LevelEvent>> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, std::vector<LevelEvent>& out,
                   const LoadContext& context);
};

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
