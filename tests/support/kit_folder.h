// KitFolder: an assets folder of the test's own with kit and level files, and
// the Resources that read it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform_components.h"
#include "platform/resources.h"
#include "platform/scene_components.h"
#include "support/engine_test.h"

namespace ts::testing {

class KitFolder : public EngineTest {
 protected:
  KitFolder() {
    RegisterPlatformComponents(engine->registry());
    RegisterSceneComponents(engine->registry());
  }

  void Write(const std::string& path, const std::string& text) {
    const auto file = folder.path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void WriteKit(const std::string& name, const std::string& text) {
    Write("Kits/" + name + ".json", text);
  }
  std::shared_ptr<const Template> LoadLevel(const std::string& text) {
    Write("Level/Town.json", text);
    return resources.LoadTemplate("Level/Town");
  }

  ScratchDir folder;
  Resources resources{*engine, folder.path()};
};

// A small figure: two slots, a pose that reaches a part below another,
// and a component on the placed object itself.
inline constexpr const char* kDollKit = R"({
  "name": "Doll", "category": "people",
  "slots": {"shirt": [1, 0, 0, 1], "skin": [0.9, 0.7, 0.6, 1]},
  "poses": {"stand": {},
            "sit": {"LegL": {"rotation": [-90, 0, 0]}, "LegL/Shin": {"rotation": [90, 0, 0]}}},
  "components": [{"type": "BoxCollider", "size": [0.5, 1.8, 0.3]}],
  "children": [
    {"name": "Body", "position": [0, 1.2, 0],
     "components": [{"type": "MeshRenderer", "mesh": "roundedBox", "color": "shirt"}]},
    {"name": "ArmL", "position": [-0.3, 1.4, 0], "children": [
      {"name": "Hand", "position": [0, -0.6, 0],
       "components": [{"type": "MeshRenderer", "mesh": "sphere", "color": "skin"}]}]},
    {"name": "LegL", "position": [-0.1, 0.9, 0], "children": [
      {"name": "Shin", "position": [0, -0.45, 0],
       "components": [{"type": "MeshRenderer", "mesh": "capsule", "color": [0, 0, 1, 1]}]}]}
  ]
})";

}  // namespace ts::testing
