// DenseLevelAssets: an assets folder of its own in which one shipped level is
// as crowded as the densest levels are meant to be, for the frame benchmarks.
//
// Every entry of the shipped assets folder is linked in as it is, except
// Level/<host>.json, which is the shipped level with a "Crowd" of 120 kit
// placements added (people, trees, houses, shops, cars, bicycles and street furniture:
// about 1,500 meshes) and its timeline extended by 20 walking people, each
// with its position and its ArmL, ArmR, LegL and LegR pivots keyed on it.
#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scratch_folder.h"
#include "kit_assets.h"

namespace ts::bench {

class DenseLevelAssets {
 public:
  // The shipped level that is crowded.
  static constexpr const char* kHost = "AutumnForest";
  static constexpr int kWalkers = 20;
  static constexpr int kStillPlacements = 100;
  // Seconds between the keys of a limb's swing: a step.
  static constexpr double kStepSeconds = 0.5;

  // How the shipped entries come into the folder.
  enum class Entries { kLinked, kCopied };

  explicit DenseLevelAssets(const std::filesystem::path& shipped, const std::string& host = kHost)
      : folder_("timeseek-dense-assets") {
    Write(shipped, host, folder_.path(), Entries::kLinked);
  }

  // Fills `into` (which must exist) with the shipped assets and the crowded
  // host level: linked for a run in place, copied for a build that packs the
  // folder (the browser page's).
  static void Write(const std::filesystem::path& shipped, const std::string& host,
                    const std::filesystem::path& into, Entries entries) {
    auto bring = [entries](const std::filesystem::path& from, const std::filesystem::path& to) {
      if (entries == Entries::kLinked) {
        std::filesystem::create_symlink(from, to);
      } else {
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
      }
    };
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
      if (entry.path().filename() == "Level") continue;
      bring(entry.path(), into / entry.path().filename());
    }
    std::filesystem::create_directory(into / "Level");
    const std::string hostFile = host + ".json";
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "Level")) {
      if (entry.path().filename() == hostFile) {
        found = true;
        continue;
      }
      bring(entry.path(), into / "Level" / entry.path().filename());
    }
    if (!found)
      throw std::runtime_error("no level file " + (shipped / "Level" / hostFile).string());
    std::ifstream in(shipped / "Level" / hostFile);
    nlohmann::json level = nlohmann::json::parse(in);
    Crowd(level);
    std::ofstream(into / "Level" / hostFile) << level.dump();
  }

  const std::filesystem::path& path() const { return folder_.path(); }
  static constexpr int placements() { return kWalkers + kStillPlacements; }

 private:
  // Adds the crowd to the level's root and its walkers' tracks to the root's timeline.
  static void Crowd(nlohmann::json& level) {
    nlohmann::json* timeline = nullptr;
    for (auto& component : level["components"]) {
      if (component["type"] == "TimelinePlayer") timeline = &component;
    }
    if (timeline == nullptr) throw std::runtime_error("the host level has no TimelinePlayer");
    const double duration = timeline->value("duration", 30.0);

    nlohmann::json children = nlohmann::json::array();
    // The still placements on a grid over the ground, a few kinds in turn.
    static const char* const kStill[][2] = {
        {"Tree", ""},  {"House", "doorOpen"}, {"Car", ""},     {"Person", "sit"},  {"LampPost", ""},
        {"Bench", ""}, {"Truck", ""},         {"Shop", "lit"}, {"Person", "wave"}, {"Bicycle", ""},
    };
    for (int i = 0; i < kStillPlacements; ++i) {
      const auto& kind = kStill[i % std::size(kStill)];
      const float x = -6.5f + static_cast<float>(i % 10) * 1.45f;
      const float z = -10.5f + static_cast<float>(i / 10) * 2.3f;
      children.push_back(KitPlacement(kind[0], std::string("Still") + std::to_string(i), x, z,
                                      static_cast<float>((i * 37) % 360), kind[1]));
    }
    // The walkers cross the ground back and forth along z, each in its own lane.
    for (int i = 0; i < kWalkers; ++i) {
      const std::string name = "Walker" + std::to_string(i);
      const float x = -6.0f + static_cast<float>(i) * 0.63f;
      const float fromZ = -10.0f + static_cast<float>(i % 4);
      const float toZ = 10.0f - static_cast<float>(i % 3);
      children.push_back(KitPlacement("Person", name, x, fromZ, 0.0f));
      const std::string path = "Crowd/" + name;
      nlohmann::json walk = nlohmann::json::array();
      walk.push_back({0.0, x, 0.0, fromZ});
      walk.push_back({duration * 0.5, x, 0.0, toZ});
      walk.push_back({duration, x, 0.0, fromZ});
      timeline->at("tracks").push_back(
          {{"target", path}, {"property", "position"}, {"keys", std::move(walk)}});
      static const char* const kLimbs[] = {"ArmL", "ArmR", "LegL", "LegR"};
      for (std::size_t limb = 0; limb < std::size(kLimbs); ++limb) {
        // Opposite limbs swing in opposite phase; each walker starts a little later.
        const double sign = (limb % 3 == 0) ? 1.0 : -1.0;
        nlohmann::json keys = nlohmann::json::array();
        int step = 0;
        for (double t = 0.0; t <= duration; t += kStepSeconds, ++step) {
          const double swing = (step % 2 == 0 ? 25.0 : -25.0) * sign * std::cos(i * 0.7);
          keys.push_back({t, swing, 0.0, 0.0});
        }
        timeline->at("tracks").push_back({{"target", path + "/" + kLimbs[limb]},
                                          {"property", "rotation"},
                                          {"keys", std::move(keys)}});
      }
    }
    level["children"].push_back({{"name", "Crowd"}, {"children", std::move(children)}});
  }

  ScratchFolder folder_;
};

}  // namespace ts::bench
