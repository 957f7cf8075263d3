// Kit levels for benchmarks: placements of the shipped kits, and a scratch
// assets folder beside the shipped ones to write generated levels into.
//
// The folder is made under the system's temporary folder and removed with the
// object. Shipped entries are linked into it (not copied), so a benchmark reads
// the same kit files the game does.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

namespace ts::bench {

struct KitChoice {
  const char* kit;
  const char* pose;  // "" for none
  const char* slot;  // a slot whose colour each placement changes, "" for none
};

// {"kit": kit, "name": name, "position": [x, 0, z], "rotation": [0, yaw, 0]},
// with "pose" when one is given.
inline nlohmann::json KitPlacement(const std::string& kit, const std::string& name, double x,
                                   double z, double yawDegrees, const std::string& pose = "") {
  nlohmann::json placement{
      {"kit", kit}, {"name", name}, {"position", {x, 0, z}}, {"rotation", {0, yawDegrees, 0}}};
  if (!pose.empty()) placement["pose"] = pose;
  return placement;
}

// `count` placements of `choices` in turn, named <Kit><i>, on a grid of
// `perRow` columns `spacing` metres apart, each turned and with its slot's
// colour changed.
inline nlohmann::json KitPlacements(int count, std::span<const KitChoice> choices, int perRow,
                                    double spacing) {
  nlohmann::json placements = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const KitChoice& choice = choices[static_cast<std::size_t>(i) % choices.size()];
    nlohmann::json placement =
        KitPlacement(choice.kit, std::string(choice.kit) + std::to_string(i), (i % perRow) * spacing,
                     (i / perRow) * spacing, (i * 37) % 360, choice.pose);
    if (choice.slot[0] != '\0') {
      const double shade = (i % 10) / 10.0;
      placement["colors"] = {{choice.slot, {shade, 0.5, 1.0 - shade, 1}}};
    }
    placements.push_back(std::move(placement));
  }
  return placements;
}

// Objects and MeshRenderers in an object of a template file written out in full.
inline std::size_t ObjectsIn(const nlohmann::json& object, std::size_t& meshes) {
  std::size_t count = 1;
  if (auto components = object.find("components"); components != object.end()) {
    for (const auto& component : *components) meshes += component["type"] == "MeshRenderer";
  }
  if (auto children = object.find("children"); children != object.end()) {
    for (const auto& child : *children) count += ObjectsIn(child, meshes);
  }
  return count;
}

class ScratchAssets {
 public:
  // `linked`: entries of the shipped assets folder ("Kits", "Scenes") that the
  // scratch folder reaches through symbolic links.
  explicit ScratchAssets(std::initializer_list<const char*> linked)
      : path_(std::filesystem::temp_directory_path() /
              ("timeseek-bench-assets-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(path_);
    for (const char* entry : linked) Link(entry);
  }
  ~ScratchAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Links the shipped entry `relative` ("Level/Bakery.json", "Kits") in.
  void Link(const std::filesystem::path& relative) {
    const std::filesystem::path shipped = std::filesystem::path(TIMESEEK_BENCH_ASSETS) / relative;
    const std::filesystem::path link = path_ / relative;
    std::filesystem::create_directories(link.parent_path());
    if (std::filesystem::is_directory(shipped)) {
      std::filesystem::create_directory_symlink(shipped, link);
    } else {
      std::filesystem::create_symlink(shipped, link);
    }
  }

  // Writes `document` as the file `relative` ("Level/Crowd.json").
  void Write(const std::filesystem::path& relative, const nlohmann::json& document) {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << document.dump();
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }

 private:
  std::filesystem::path path_;
};

}  // namespace ts::bench
