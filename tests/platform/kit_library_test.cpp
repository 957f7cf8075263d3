// Kit files: which names can be kits, that a kit file is read as a regular
// file only, and that every shipped kit reads in each of its poses, stands on
// the ground and has the size of the levels' props.
#include "platform/kit_library.h"

#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gl/primitive_meshes.h"
#include "platform/kit_expansion.h"
#include "platform/mesh_renderer.h"
#include "platform/scene_components.h"
#include "support/kit_folder.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using testing::KitFolder;

struct NameCase {
  const char* name;
  bool isKit;
};

class KitNames : public ::testing::TestWithParam<NameCase> {};

// The name is printed in quotes because the cases are only numbered, and the empty name would
// otherwise not show in a failure.
TEST_P(KitNames, AreFileNamesOfOneFolder) {
  EXPECT_EQ(IsKitName(GetParam().name), GetParam().isKit) << "'" << GetParam().name << "'";
}

INSTANTIATE_TEST_SUITE_P(Cases, KitNames,
                         ::testing::Values(NameCase{"Person", true}, NameCase{"Tree_2", true},
                                           NameCase{"", false}, NameCase{"../Level/Town", false},
                                           NameCase{"People/Baker", false},
                                           NameCase{"Person.json", false},
                                           NameCase{"Lamp Post", false}, NameCase{"Ä", false}));

// Both sides of the limit: 64 characters are still a name and 65 are not.
TEST(KitNameLength, StopsAt64) {
  EXPECT_TRUE(IsKitName(std::string(64, 'a')));
  EXPECT_FALSE(IsKitName(std::string(65, 'a')));
}

using KitFiles = KitFolder;

// Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
// here does. A loader that simply opened the file would hang the test instead of failing it.
TEST_F(KitFiles, AFifoIsRefusedWithoutWaitingOnIt) {
  // This fixture writes no kit beforehand, and mkfifo does not create missing folders.
  std::filesystem::create_directories(folder.path() / "Kits");
  // Asserted, because without the pipe the load would fail for another reason: a kit that does not
  // exist.
  ASSERT_EQ(::mkfifo((folder.path() / "Kits/Pipe.json").c_str(), 0600), 0);
  try {
    LoadLevel(R"({"name": "Town", "children": [{"kit": "Pipe"}]})");
    FAIL() << "expected an AssetError";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Level/Town.json: object 'Town/Pipe': kit 'Pipe': "));
    EXPECT_THAT(error.what(), HasSubstr("Kits/Pipe.json: not a regular file"));
  }
}

// ------------------------------------------------------------------ shipped kits

struct Bounds {
  // The bounds start inside out, so the first point sets both ends. If no mesh is found, the size
  // stays at about -2e9 on each axis and fails the smallest-size check below.
  Vec3 min{1e9f};
  Vec3 max{-1e9f};
};

// The world bounds of every mesh under `object` that shows.
void AddMeshes(const GameObject& object, Bounds& bounds) {
  // An inactive object ends the walk for everything below it too. Asking for activeSelf is enough
  // because each parent was checked on the way down.
  if (!object.activeSelf()) return;
  if (const auto* renderer = object.GetComponent<MeshRenderer>()) {
    const Mat4 toWorld = object.transform().localToWorldMatrix();
    for (const PrimitiveVertex& vertex : PrimitiveMeshFor(renderer->mesh).vertices) {
      // Every vertex is transformed, not the corners of a local box, so the bounds stay tight for
      // turned parts. The 1 as the fourth component makes the translation count.
      const Vec3 point(toWorld * Vec4(vertex.position, 1.0f));
      bounds.min = glm::min(bounds.min, point);
      bounds.max = glm::max(bounds.max, point);
    }
  }
  for (int i = 0; i < object.transform().childCount(); ++i) {
    AddMeshes(object.transform().GetChild(i).gameObject(), bounds);
  }
}

// The component types have to be registered before a kit is read into objects. The engine comes
// from the base class, so it exists before `shipped` is made and outlives it.
class ShippedKits : public testing::EngineTest {
 protected:
  ShippedKits() { RegisterSceneComponents(engine->registry()); }

  // The kit placed at the origin in `pose` ("" for none), and its meshes' bounds.
  Bounds Place(const std::string& kit, const std::string& pose) {
    nlohmann::json placement{{"kit", kit}};
    if (!pose.empty()) placement["pose"] = pose;
    const std::string source = kit + (pose.empty() ? "" : " " + pose);
    // The same two stages as for a level: placements are expanded in the JSON, then objects are
    // read from the result. The placement has no name, so the part is found below under the kit's
    // name.
    const auto stage =
        ReadTemplate(*engine,
                     WithKitsExpanded(nlohmann::json{{"name", "Stage"}, {"children", {placement}}},
                                      shipped, source),
                     source);
    Bounds bounds;
    AddMeshes(*stage->Find(kit), bounds);
    return bounds;
  }

  static std::vector<std::string> KitNamesInAssets() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(AssetsPath() / "Kits")) {
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // A directory is listed in no particular order. Sorting makes failures appear in the same
    // order on each run.
    std::sort(names.begin(), names.end());
    return names;
  }

  Resources shipped{*engine, AssetsPath()};
};

TEST_F(ShippedKits, StandOnTheGroundInEveryPose) {
  const std::vector<std::string> names = KitNamesInAssets();
  EXPECT_GE(names.size(), 8u);
  KitLibrary kits(shipped);
  for (const std::string& name : names) {
    const Kit& kit = kits.Find(name);
    EXPECT_FALSE(kit.category.empty()) << name;
    // The empty string comes first and stands for the kit as it is built, so a kit without poses
    // is still checked once.
    std::vector<std::string> poses{""};
    for (const auto& [pose, unused] : kit.poses) poses.push_back(pose);
    for (const std::string& pose : poses) {
      const Bounds bounds = Place(name, pose);
      // The lowest vertex may be 0.06 above or below the ground, so a pose that lifts the feet or
      // sinks them further fails here.
      EXPECT_NEAR(bounds.min.y, 0.0f, 0.06f) << name << " " << pose;
      const Vec3 size = bounds.max - bounds.min;
      EXPECT_GT(std::min({size.x, size.y, size.z}), 0.05f) << name << " " << pose;
      // A bus is 8 long and a tower about as tall: the largest props a level places.
      EXPECT_LT(std::max({size.x, size.y, size.z}), 10.0f) << name << " " << pose;
    }
  }
  ExpectNoErrors();
}

TEST_F(ShippedKits, APersonIsAboutAsTallAsAPersonAndSitsLower) {
  // The top of the bounds serves as the height, since the kit is placed at the origin and stands
  // on y = 0. Sitting must lower it by about 0.45.
  EXPECT_NEAR(Place("Person", "").max.y, 1.8f, 0.05f);
  EXPECT_NEAR(Place("Person", "sit").max.y, 1.35f, 0.05f);
  const std::vector<std::string> limbs{"ArmL", "ArmR", "LegL", "LegR", "Head"};
  KitLibrary kits(shipped);
  const Kit& person = kits.Find("Person");
  for (const std::string& limb : limbs) {
    // Only the kit's direct children are searched, so a limb nested inside another part does not
    // count. Each child looked at must have a "name", because reading a missing key of a const
    // JSON object is not allowed.
    EXPECT_TRUE(std::any_of(person.children.begin(), person.children.end(),
                            [&limb](const nlohmann::json& part) { return part["name"] == limb; }))
        << limb;
  }
  for (const char* pose : {"stand", "walk", "sit"}) EXPECT_TRUE(person.poses.contains(pose));
}

}  // namespace
}  // namespace ts
