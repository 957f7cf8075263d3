// The template cache across UnloadUnusedAssets: a level with a copy in the
// scene is built again from memory with the kits it was expanded with, and
// its files are read again once nothing of it is in play.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/mesh_renderer.h"
#include "platform/timeline_player.h"
#include "support/kit_folder.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using testing::KitFolder;

constexpr const char* kTown = R"({"name": "Town", "components": [
    {"type": "TimelinePlayer", "duration": 2,
     "tracks": [{"target": "Crowd/Baker/ArmL", "property": "rotation",
                 "keys": [[0, 0, 0, 0], [2, -90, 0, 0]]}]}],
  "children": [{"name": "Crowd", "children": [
    {"kit": "Doll", "name": "Baker", "position": [2, 0, 3], "colors": {"shirt": [0, 1, 0, 1]}},
    {"kit": "Doll", "name": "Miller", "pose": "sit"}]}]})";

std::string Numbers(Vec3 v) {
  return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
}

// What a copy is made of: each object's path, place, turn and mesh colour,
// and the objects that the timeline's tracks move.
std::vector<std::string> Describe(const GameObject& object) {
  std::vector<std::string> lines;
  std::string line = object.path() + " at " + Numbers(object.transform().localPosition()) +
                     " turned " + Numbers(object.transform().localEulerAngles());
  if (const auto* mesh = object.GetComponent<MeshRenderer>()) {
    line += " colour " + std::to_string(mesh->color.r) + "," + std::to_string(mesh->color.g);
  }
  lines.push_back(line);
  if (const auto* timeline = object.GetComponent<TimelinePlayer>()) {
    for (const TimelineTrack& track : timeline->tracks) {
      lines.push_back("track on " + (track.target ? track.target->path() : "nothing"));
    }
  }
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    for (std::string& child : Describe(transform.GetChild(i).gameObject())) {
      lines.push_back(std::move(child));
    }
  }
  return lines;
}

class TemplateCache : public KitFolder {
 protected:
  TemplateCache() {
    WriteKit("Doll", testing::kDollKit);
    Write("Level/Town.json", kTown);
  }

  GameObject& Build() {
    return engine->Instantiate(*resources.LoadTemplate("Level/Town"), Vec3(0.0f),
                               kIdentityRotation);
  }
  // The level's files as they might be changed on disk while it is played.
  void DamageFiles() {
    WriteKit("Doll", R"({"name": "Doll", )");
    Write("Level/Town.json", R"({"name": "Changed"})");
  }
};

TEST_F(TemplateCache, ALevelInPlayIsBuiltAgainFromMemoryAfterAnUnload) {
  GameObject& first = Build();
  const std::vector<std::string> firstObjects = Describe(first);
  resources.UnloadUnusedAssets();          // as a rebuild does, the old level still in play
  EXPECT_EQ(resources.loadedCount(), 2u);  // the level and its kit
  DamageFiles();

  GameObject& second = Build();
  engine->Destroy(first);
  Step();
  EXPECT_EQ(Describe(second), firstObjects);
  ExpectNoErrors();
}

TEST_F(TemplateCache, ACopyMadeFromMemoryStartsAsTheFileSays) {
  GameObject& first = Build();
  const std::vector<std::string> asBuilt = Describe(first);
  // Play changes the copy: the timeline turns an arm, a part moves.
  first.GetComponent<TimelinePlayer>()->Play();
  Step(50);
  first.transform().GetChild(0).GetChild(0).SetLocalPosition(Vec3(9, 9, 9));  // Baker
  resources.UnloadUnusedAssets();

  GameObject& second = Build();
  engine->Destroy(first);
  Step();
  EXPECT_EQ(Describe(second), asBuilt);
  ExpectNoErrors();
}

TEST_F(TemplateCache, FilesAreReadAgainOnceNothingOfTheLevelIsInPlay) {
  GameObject& copy = Build();
  resources.UnloadUnusedAssets();
  Write("Level/Town.json", R"({"name": "Changed"})");
  engine->Destroy(copy);  // gone at once for the cache, before the frame ends
  resources.UnloadUnusedAssets();
  EXPECT_EQ(resources.loadedCount(), 0u);
  EXPECT_EQ(resources.LoadTemplate("Level/Town")->root().name(), "Changed");
}

TEST_F(TemplateCache, TheNextLevelReadsOnlyItsOwnFile) {
  GameObject& town = Build();
  resources.UnloadUnusedAssets();
  WriteKit("Doll", R"({"name": "Doll", )");  // read no more while Town holds it
  Write("Level/Farm.json", R"({"name": "Farm", "children": [{"kit": "Doll", "name": "Farmer"}]})");
  GameObject& farm =
      engine->Instantiate(*resources.LoadTemplate("Level/Farm"), Vec3(0.0f), kIdentityRotation);
  EXPECT_EQ(farm.transform().GetChild(0).childCount(), 3);  // the held kit's parts
  engine->Destroy(town);
  resources.UnloadUnusedAssets();
  EXPECT_EQ(resources.loadedCount(), 2u);  // Farm and the kit it holds
  ExpectNoErrors();
}

// A kit damaged on disk while a level held it is reported as ever once the
// level is gone: naming the level file, the object's path and the kit.
TEST_F(TemplateCache, AKitDamagedMeanwhileIsReportedAfterARealUnload) {
  GameObject& copy = Build();
  resources.UnloadUnusedAssets();
  DamageFiles();
  Write("Level/Town.json", kTown);
  engine->Destroy(copy);
  Step();
  resources.UnloadUnusedAssets();
  try {
    resources.LoadTemplate("Level/Town");
    FAIL() << "expected an AssetError";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Level/Town.json: "));
    EXPECT_THAT(error.what(), HasSubstr("object 'Town/Crowd/Baker'"));
    EXPECT_THAT(error.what(), HasSubstr("kit 'Doll'"));
    EXPECT_THAT(error.what(), HasSubstr("Kits/Doll.json"));
  }
  EXPECT_EQ(resources.loadedCount(), 0u);
  EXPECT_EQ(engine->objectCount(), 0u);
}

TEST_F(TemplateCache, ATemplateNeverCopiedIsDroppedAsBefore) {
  { const auto town = resources.LoadTemplate("Level/Town"); }
  resources.UnloadUnusedAssets();
  EXPECT_EQ(resources.loadedCount(), 0u);
  EXPECT_EQ(engine->objectCount(), 0u);
}

}  // namespace
}  // namespace ts
