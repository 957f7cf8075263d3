// The shipped level files, read through Resources (which expands kit
// placements) and straight by the template reader, make the same objects:
// a level without placements loads as it did before kits.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "platform/kit_expansion.h"
#include "platform/resources.h"
#include "support/engine_test.h"

namespace ts {
namespace {

std::size_t ObjectsIn(const nlohmann::json& object) {
  std::size_t count = 1;
  if (auto children = object.find("children"); children != object.end()) {
    for (const auto& child : *children) count += ObjectsIn(child);
  }
  return count;
}

class LevelFiles : public testing::EngineTest {
 protected:
  LevelFiles() { RegisterGameComponents(engine->registry()); }
  Resources shipped{*engine, AssetsPath()};
};

TEST_F(LevelFiles, MakeTheObjectsTheirFilesHold) {
  std::size_t levels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AssetsPath() / "Level")) {
    if (entry.path().extension() != ".json") continue;
    const std::string asset = "Level/" + entry.path().stem().string();
    // Kit placements stand for their parts: the file as the game reads it.
    const nlohmann::json document =
        WithKitsExpanded(shipped.ReadJson(asset), shipped, entry.path().string());
    const std::size_t before = engine->objectCount();
    {
      const auto direct = ReadTemplate(*engine, document, entry.path().string());
      EXPECT_EQ(engine->objectCount() - before, ObjectsIn(document)) << asset;
    }
    EXPECT_EQ(engine->objectCount(), before);
    {
      const auto loaded = shipped.LoadTemplate(asset);
      EXPECT_EQ(engine->objectCount() - before, ObjectsIn(document)) << asset;
    }
    shipped.UnloadUnusedAssets();
    ++levels;
  }
  EXPECT_GE(levels, 30u);
  ExpectNoErrors();
}

}  // namespace
}  // namespace ts
