// MadeLevel: a level as the player makes it in the editor, before it is
// written in the game's level format (level_writer.h).
//
// A made level starts from a ground and a backdrop, then holds placed kits.
// Each placed kit stands somewhere, turned about its up axis, at a size, in
// one colour of the palette; keys on the timeline say where it is, how it is
// turned and sized, its colour and whether it is shown at given moments, and
// the level's timeline moves it between them. Targets name placed kits in
// the order they must be found, each with an optional clue per language.
//
// Kept in the data folder as its own JSON document (ToJson / FromJson):
//   {"madeLevel": 2, "name": "My harbour", "ground": "grass", "backdrop": "day",
//    "duration": 20,
//    "objects": [{"id": "Cat1", "kit": "Cat", "position": [0, 0, 1.25], "turn": 90,
//                 "scale": 1.5, "color": 3,
//                 "keys": [{"time": 4, "position": [...], "turn": 90, "shown": false}]}],
//    "targets": [{"object": "Cat1", "clue": {"en": "...", "zh": "..."}}]}
// A pose leaves out "turn" 0, "scale" 1, "color" 0 and "shown" true, an
// object with no keys its "keys", and numbers have the fewest digits that
// read back as the same float: the share code carries this document
// (made_level_sharing.h), and every character counts there. Format 1 wrote
// every field; its files still open.
// Such a file comes from outside the game's assets: FromJson checks every
// field and throws MadeLevelError naming the field and the reason.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math.h"

namespace ts {

class MadeLevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a placed kit stands and how it looks at one moment.
struct KitPose {
  Vec3 position{0.0f};
  float turn = 0.0f;  // degrees about the up axis
  float scale = 1.0f;
  int color = 0;  // an index into the palette (made_level_palette.h)
  bool shown = true;

  friend bool operator==(const KitPose&, const KitPose&) = default;
};

struct TimelineMark {
  double time = 0.0;
  KitPose pose;

  friend bool operator==(const TimelineMark&, const TimelineMark&) = default;
};

struct PlacedKit {
  std::string id;                  // unique in the level: the object's name in the level file
  std::string kit;                 // a kit of assets/Kits
  KitPose pose;                    // how it stands while it has no keys
  std::vector<TimelineMark> keys;  // in time order, at most one per moment

  // Its pose at `time`: the keys' values between them (position, turn and
  // scale in a straight line, colour and showing from the key before), the
  // first or last key's outside them, `pose` without keys.
  KitPose PoseAt(double time) const;

  friend bool operator==(const PlacedKit&, const PlacedKit&) = default;
};

struct TargetClueText {
  std::string en;
  std::string zh;

  friend bool operator==(const TargetClueText&, const TargetClueText&) = default;
};

struct MadeTarget {
  std::string object;  // a PlacedKit's id
  std::optional<TargetClueText> clue;

  friend bool operator==(const MadeTarget&, const MadeTarget&) = default;
};

struct MadeLevel {
  // Format 2 leaves out what a new placement has (made_level.cpp); the
  // files format 1 wrote still open.
  static constexpr int kFirstFormat = 1;
  static constexpr int kFormat = 2;
  static constexpr double kShortest = 5.0;  // seconds of timeline
  static constexpr double kLongest = 120.0;
  static constexpr std::size_t kMostObjects = 2000;
  static constexpr std::size_t kMostKeys = 256;   // per object
  static constexpr std::size_t kMostTargets = 8;  // the checker's limit; the file may hold more

  std::string name = "My level";
  std::string ground = "grass";
  std::string backdrop = "day";
  double duration = 20.0;
  std::vector<PlacedKit> objects;
  std::vector<MadeTarget> targets;

  PlacedKit* Find(const std::string& id);
  const PlacedKit* Find(const std::string& id) const;
  // The target index of an object, or nothing when it is no target.
  std::optional<std::size_t> TargetIndexOf(const std::string& id) const;
  // "<kit><n>" with the smallest n >= 1 that no object has.
  std::string FreshId(const std::string& kit) const;

  nlohmann::json ToJson() const;
  // Throws MadeLevelError for anything it cannot use.
  static MadeLevel FromJson(const nlohmann::json& document);

  friend bool operator==(const MadeLevel&, const MadeLevel&) = default;
};

}  // namespace ts
