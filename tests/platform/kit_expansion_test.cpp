// Kit placements: the parts a placement brings, with its colours, pose and
// part overrides; kits inside kits; tracks that move expanded parts; files
// without placements left as they are; and the errors of damaged placements.
#include "platform/kit_expansion.h"

#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/collider.h"
#include "platform/kit_library.h"
#include "platform/mesh_renderer.h"
#include "platform/outline.h"
#include "platform/timeline_player.h"
#include "support/kit_folder.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using testing::KitFolder;

// Each test gets its own fixture, so the Doll kit is written afresh before it runs and a test may
// overwrite that file without disturbing the others. Kits are written as text without being
// checked, so damage in one shows only when a level places it.
class KitPlacements : public KitFolder {
 protected:
  KitPlacements() { WriteKit("Doll", testing::kDollKit); }

  // The colour at a path below the level's root. A missing part records a failure and gives -1 in
  // each channel, which matches no colour expected here, so the test goes on without following a
  // null pointer. The part itself must carry a MeshRenderer.
  static Vec4 ColorOf(const Template& level, const std::string& path) {
    const GameObject* part = level.Find(path);
    EXPECT_NE(part, nullptr) << path;
    return part == nullptr ? Vec4(-1.0f) : part->GetComponent<MeshRenderer>()->color;
  }
  // Whether the part's local rotation is the one of these Euler angles.
  static ::testing::AssertionResult TurnedBy(const Template& level, const std::string& path,
                                             Vec3 degrees) {
    const GameObject* part = level.Find(path);
    if (part == nullptr) return ::testing::AssertionFailure() << "no part " << path;
    return Turned(part->transform(), degrees);
  }
  // Compares rotations as quaternions, because one rotation can be written as several sets of
  // Euler angles. The result carries the part's path and actual angles, so a failed EXPECT_TRUE
  // tells more than "false".
  static ::testing::AssertionResult Turned(const Transform& part, Vec3 degrees,
                                           float tolerance = 1e-5f) {
    // The dot product of two unit quaternions is the cosine of half the angle between them. Its
    // sign is dropped because q and -q are the same rotation: -90 and 270 degrees about x give
    // exact opposites, with a dot of -1. The default tolerance of 1e-5 lets through about 0.5
    // degrees, and 1e-3 about 5 degrees.
    const float match = std::abs(glm::dot(part.localRotation(), QuatFromEulerDegrees(degrees)));
    if (match > 1.0f - tolerance) return ::testing::AssertionSuccess();
    const Vec3 actual = part.localEulerAngles();
    return ::testing::AssertionFailure() << part.gameObject().path() << " is turned by ("
                                         << actual.x << ", " << actual.y << ", " << actual.z << ")";
  }
};

void ExpectNearColor(Vec4 actual, Vec4 expected, float tolerance) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

// One placement carries every kind of addition at once: tag, position, a component and a child.
// The checks then show which side each came from and in which order the two were joined.
TEST_F(KitPlacements, BringTheKitsPartsBeforeTheirOwnWithSlotColours) {
  const auto level = LoadLevel(R"({"name": "Town", "children": [{"name": "Crowd", "children": [
    {"kit": "Doll", "name": "Baker", "tag": "Marker", "position": [2, 0, 3],
     "components": [{"type": "Outline", "enabled": false}],
     "children": [{"name": "Hat", "position": [0, 1.9, 0]}]}]}]})");
  // Paths given to Find leave out the root's name, so this is "Crowd/Baker", while error messages
  // start at the root with "Town/Crowd/Baker".
  const GameObject& baker = *level->Find("Crowd/Baker");
  EXPECT_EQ(baker.tag(), "Marker");
  EXPECT_EQ(baker.transform().localPosition(), Vec3(2, 0, 3));
  const Transform& parts = baker.transform();
  // Three parts from the kit (Body, ArmL, LegL) and the placement's Hat. This is an ASSERT because
  // the lines below index up to child 3.
  ASSERT_EQ(parts.childCount(), 4);
  EXPECT_EQ(parts.GetChild(0).gameObject().name(), "Body");
  EXPECT_EQ(parts.GetChild(3).gameObject().name(), "Hat");  // its own child last
  // The kit's component on the placed object, then the placement's own.
  EXPECT_NE(baker.GetComponent<BoxCollider>(), nullptr);
  // The placement gives its Outline as disabled, and it must still be there: "enabled" switches a
  // component off but does not leave it out.
  EXPECT_NE(baker.GetComponent<Outline>(), nullptr);
  EXPECT_EQ(ColorOf(*level, "Crowd/Baker/Body"), Vec4(1, 0, 0, 1));
  EXPECT_EQ(ColorOf(*level, "Crowd/Baker/ArmL/Hand"), Vec4(0.9f, 0.7f, 0.6f, 1));
  EXPECT_EQ(ColorOf(*level, "Crowd/Baker/LegL/Shin"), Vec4(0, 0, 1, 1));  // a colour of its own
  // Part positions are local to the placed object, so the placement's own [2, 0, 3] must not show
  // up here.
  EXPECT_EQ(level->Find("Crowd/Baker/LegL")->transform().localPosition(), Vec3(-0.1f, 0.9f, 0));
  ExpectNoErrors();
}

// Three placements of one kit in one level: Red overrides nothing and is the baseline, Green
// changes a slot and takes a pose, and Waving takes the same pose with part overrides on top.
TEST_F(KitPlacements, ColoursPosesAndPartOverridesApplyToTheirPlacementOnly) {
  const auto level = LoadLevel(R"({"name": "Town", "children": [
    {"kit": "Doll", "name": "Red"},
    {"kit": "Doll", "name": "Green", "colors": {"shirt": [0, 1, 0, 1]}, "pose": "sit"},
    {"kit": "Doll", "name": "Waving", "pose": "sit",
     "parts": {"LegL": {"rotation": [-45, 0, 0]}, "ArmL": {"rotation": [0, 0, -150]},
               "ArmL/Hand": {"active": false, "scale": [2, 2, 2]}}}]})");
  EXPECT_EQ(ColorOf(*level, "Red/Body"), Vec4(1, 0, 0, 1));
  EXPECT_EQ(ColorOf(*level, "Green/Body"), Vec4(0, 1, 0, 1));
  EXPECT_EQ(ColorOf(*level, "Green/ArmL/Hand"),
            Vec4(0.9f, 0.7f, 0.6f, 1));  // slots not given keep theirs

  EXPECT_TRUE(TurnedBy(*level, "Red/LegL", Vec3(0.0f)));
  // Only the rotation counts, not how it is written: the pose turns the leg by -90, which is the
  // same turn as 270.
  EXPECT_TRUE(TurnedBy(*level, "Green/LegL", Vec3(270, 0, 0)));  // -90
  EXPECT_TRUE(TurnedBy(*level, "Green/LegL/Shin", Vec3(90, 0, 0)));
  // The placement's parts win over the pose; the pose's other parts stay.
  EXPECT_TRUE(TurnedBy(*level, "Waving/LegL", Vec3(315, 0, 0)));  // -45
  // The shin is a part of its own, with its own path, so overriding LegL replaces the pose's turn
  // of the thigh only. The shin keeps the 90 degrees that the pose gives it.
  EXPECT_TRUE(TurnedBy(*level, "Waving/LegL/Shin", Vec3(90, 0, 0)));
  EXPECT_TRUE(TurnedBy(*level, "Waving/ArmL", Vec3(0, 0, 210)));  // -150
  EXPECT_FALSE(level->Find("Waving/ArmL/Hand")->activeSelf());
  EXPECT_EQ(level->Find("Waving/ArmL/Hand")->transform().localScale(), Vec3(2.0f));
  // The override sets only "active" and "scale" for the hand. Keys it does not name keep the kit's
  // values, so the position is unchanged.
  EXPECT_EQ(level->Find("Waving/ArmL/Hand")->transform().localPosition(), Vec3(0, -0.6f, 0));
  ExpectNoErrors();
}

TEST_F(KitPlacements, KitsPlaceKitsWithTheirOwnSlotsAndReachTheirParts) {
  // In a nested placement a colour may be the name of a slot of the kit around it: "shirt": "coat"
  // hands Bench's coat to Doll's shirt. The busy pose reaches through the inner placement with the
  // path "Doll/ArmL".
  WriteKit("Bench", R"({"name": "Bench", "category": "furniture",
    "slots": {"wood": [0.6, 0.4, 0.2, 1], "coat": [0.2, 0.2, 0.6, 1]},
    "poses": {"busy": {"Doll/ArmL": {"rotation": [-30, 0, 0]}}},
    "children": [
      {"name": "Seat", "components": [{"type": "MeshRenderer", "mesh": "box", "color": "wood"}]},
      {"kit": "Doll", "pose": "sit", "position": [0, 0.1, 0], "colors": {"shirt": "coat"}}]})");
  const auto level = LoadLevel(R"({"name": "Town", "children": [
    {"kit": "Bench", "name": "Plain"},
    {"kit": "Bench", "name": "Busy", "pose": "busy", "colors": {"coat": [1, 1, 0, 1]}}]})");
  // A placement without a name takes the kit's.
  EXPECT_EQ(ColorOf(*level, "Plain/Doll/Body"), Vec4(0.2f, 0.2f, 0.6f, 1));
  // The colour passes through two levels: the town sets coat to yellow, Bench hands coat on as the
  // shirt, and Doll's Body is drawn in the shirt slot. Plain sets nothing, so Bench's default coat
  // arrives instead.
  EXPECT_EQ(ColorOf(*level, "Busy/Doll/Body"), Vec4(1, 1, 0, 1));
  EXPECT_EQ(ColorOf(*level, "Busy/Seat"), Vec4(0.6f, 0.4f, 0.2f, 1));
  EXPECT_TRUE(TurnedBy(*level, "Plain/Doll/LegL", Vec3(270, 0, 0)));  // the inner placement's pose
  // Bench places its Doll in "sit", which leaves the arms alone, and Plain does not ask for
  // "busy". The turn of 330 below can therefore come only from the outer kit's pose.
  EXPECT_TRUE(TurnedBy(*level, "Plain/Doll/ArmL", Vec3(0.0f)));
  EXPECT_TRUE(TurnedBy(*level, "Busy/Doll/ArmL", Vec3(330, 0, 0)));  // the outer kit's pose
  ExpectNoErrors();
}

// The tracks name parts that the level file does not contain, because they exist only once the
// Doll has been expanded. Their targets are paths from the object that holds the TimelinePlayer.
TEST_F(KitPlacements, TracksAndReferencesReachExpandedParts) {
  const auto level = LoadLevel(R"({"name": "Town", "components": [
      {"type": "TimelinePlayer", "duration": 1, "playOnAwake": true, "tracks": [
        {"target": "Crowd/Baker/ArmL", "property": "rotation", "keys": [[0, 0, 0, 0], [1, -60, 0, 0]]},
        {"target": "Crowd/Baker/Body", "property": "color", "keys": [[0, 1, 0, 0, 1], [1, 0, 0, 1, 1]]}]}],
    "children": [{"name": "Crowd", "children": [{"kit": "Doll", "name": "Baker"}]}]})");
  GameObject& town = engine->Instantiate(*level, Vec3(0.0f), kIdentityRotation);
  // 25 steps of 0.02 s make 0.5 s of a timeline of 1 s. Halfway between the keys the arm is at -30
  // of -60 degrees, and red to blue is at (0.5, 0, 0.5).
  Step(25, 0.02f);  // half of the timeline
  const Transform& baker = town.transform().GetChild(0).GetChild(0);
  // The parts are reached by index here, in the order the kit lists them: Body is 0 and ArmL is 1.
  // The name is asserted next, so that a reordered kit stops the test instead of measuring another
  // part.
  GameObject& arm = baker.GetChild(1).gameObject();
  ASSERT_EQ(arm.name(), "ArmL");
  // The tolerances leave room for a timeline that is one step early or late: a step turns the arm
  // by 1.2 degrees, against about 5 allowed, and shifts red and blue by 0.02 each.
  EXPECT_TRUE(Turned(arm.transform(), Vec3(-30, 0, 0), 1e-3f));
  ExpectNearColor(baker.GetChild(0).gameObject().GetComponent<MeshRenderer>()->color,
                  Vec4(0.5f, 0, 0.5f, 1), 0.02f);
  ExpectNoErrors();
}

TEST_F(KitPlacements, SceneFilesExpandPlacementsInEveryRoot) {
  // A scene file has a list of roots instead of one root object, so here a path starts with a
  // root's own name. The placement is the second root, which shows that expansion does not stop
  // after the first.
  const auto scene =
      LoadLevel(R"({"roots": [{"name": "Stage"}, {"kit": "Doll", "name": "Guide"}]})");
  EXPECT_NE(scene->Find("Guide/ArmL/Hand"), nullptr);
  ExpectNoErrors();
}

TEST_F(KitPlacements, KitsAreReadOnceUntilUnusedAssetsAreUnloaded) {
  {
    // The inner block matters: the level has to be gone before UnloadUnusedAssets runs, or what it
    // still uses could not be unloaded and the count would not fall to 0.
    const auto level = LoadLevel(
        R"({"name": "Town", "children": [{"kit": "Doll", "name": "A"}, {"kit": "Doll", "name": "B"}]})");
    EXPECT_EQ(resources.loadedCount(), 2u);  // the level and one kit
    // A second level reads the kit from the cache, not from its file.
    WriteKit("Doll", "not a kit any more");
    // By now the kit's file holds text that is not JSON, so loading this level can succeed only if
    // the kit comes from the cache. Its placement has no name and is therefore found as "Doll".
    Write("Level/Other.json", R"({"name": "Other", "children": [{"kit": "Doll"}]})");
    EXPECT_NE(resources.LoadTemplate("Level/Other")->Find("Doll/Body"), nullptr);
  }
  resources.UnloadUnusedAssets();
  EXPECT_EQ(resources.loadedCount(), 0u);
  EXPECT_EQ(engine->objectCount(), 0u);
}

TEST_F(KitPlacements, SetAtMost256Parts) {
  nlohmann::json parts;
  // The loop includes 256, so it makes 257 entries, one over the limit. None of these parts is in
  // the Doll, yet the error expected below is about their number: the count is checked before the
  // names are looked up.
  for (int i = 0; i <= 256; ++i) parts["Part" + std::to_string(i)] = {{"active", false}};
  // The extra pair of braces makes "children" an array of one object. With one pair less it would
  // be the object itself.
  const nlohmann::json level{{"name", "Town"}, {"children", {{{"kit", "Doll"}, {"parts", parts}}}}};
  try {
    LoadLevel(level.dump());
    // Reached only when the level loads. The error is caught by hand because its text has to be
    // examined, and an exception of another type leaves the test body and fails the test.
    FAIL() << "expected an AssetError";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("object 'Town/Doll': kit 'Doll': \"parts\": sets 257 "
                                        "parts, more than 256"));
  }
}

// Files without placements are read exactly as before: the expansion gives
// back the same document, so the reader makes the same objects (the levels'
// object counts are compared in tests/level/level_files_test.cpp).
// Whether any object of the document places a kit (or, with `key`, carries it).
bool AnyObjectHas(const nlohmann::json& value, const char* key) {
  // Only keys count: a string value that happens to be "kit" is no match, while a key matches
  // whatever its value is. Objects and arrays are searched to their full depth, and plain values
  // end the search with false.
  if (value.is_object()) {
    if (value.contains(key)) return true;
    for (const auto& [name, member] : value.items()) {
      if (AnyObjectHas(member, key)) return true;
    }
  } else if (value.is_array()) {
    for (const auto& item : value) {
      if (AnyObjectHas(item, key)) return true;
    }
  }
  return false;
}

TEST_F(KitPlacements, ShippedFilesExpandFullyAndFilesWithoutPlacementsStayAsTheyAre) {
  // A second Resources over the real assets folder, so that both the levels and the kits they
  // place are the shipped ones.
  Resources shipped(*engine, AssetsPath());
  std::size_t files = 0;
  std::size_t without = 0;
  for (const char* folderName : {"Level", "Scenes"}) {
    for (const auto& entry : std::filesystem::directory_iterator(AssetsPath() / folderName)) {
      if (entry.path().extension() != ".json") continue;
      const std::string asset = std::string(folderName) + "/" + entry.path().stem().string();
      const nlohmann::json document = shipped.ReadJson(asset);
      const nlohmann::json expanded = WithKitsExpanded(document, shipped, entry.path().string());
      // All the keys of a placement have to be used up by the expansion, not only "kit". One left
      // behind would mean that an override was never applied.
      for (const char* key : {"kit", "colors", "pose", "parts"}) {
        EXPECT_FALSE(AnyObjectHas(expanded, key)) << asset << " keeps \"" << key << "\"";
      }
      // The input is examined, not the result, because no expanded file contains "kit" any more.
      // Without a placement the two documents must be equal as JSON.
      if (!AnyObjectHas(document, "kit")) {
        EXPECT_EQ(expanded, document) << asset;
        ++without;
      }
      ++files;
    }
  }
  // Floors for the counts, since the loops above would also pass if they found no files. Only the
  // two folders themselves are listed, not folders inside them.
  EXPECT_GE(files, 30u);
  EXPECT_GE(without, 1u);  // the game scene
}

// ------------------------------------------------------------ damaged placements

struct BadPlacement {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits and
  // underscores only, as GoogleTest requires.
  const char* name;
  const char* placement;  // the one child of "Town/Crowd"
  // The full path with the root's name. A placement without a name appears under its kit's name,
  // and one with an empty name as "?".
  const char* object;     // the object's path in the message
  const char* kit;        // null when the placement has no kit's name
  // A piece of the message, not all of it, so it can stop where the text begins to depend on the
  // machine, such as at a file path.
  const char* reason;
};

// The base class already is a test fixture, so the parameter comes through WithParamInterface. The
// base constructor runs first, which is why the cases can also place the sound Doll.
class DamagedPlacements : public KitPlacements, public ::testing::WithParamInterface<BadPlacement> {
 protected:
  DamagedPlacements() {
    WriteKit("Loop", R"({"name": "Loop", "category": "test", "children": [{"kit": "Knot"}]})");
    WriteKit("Knot", R"({"name": "Knot", "category": "test", "children": [{"kit": "Loop"}]})");
    WriteKit("Self", R"({"name": "Self", "category": "test", "children": [{"kit": "Self"}]})");
    // Deep0 places Deep1 ... places Deep9, one more than the nesting allows.
    for (int i = 0; i < 10; ++i) {
      const std::string name = "Deep" + std::to_string(i);
      // For i = 3 this builds {"kit": "Deep4"}, and for i = 9 the plain object that ends the
      // chain. Deep0 to Deep7 are the 8 levels allowed, so the error is expected at Deep8, the
      // ninth.
      const std::string inner =
          i < 9 ? R"({"kit": "Deep)" + std::to_string(i + 1) + "\"}" : R"({"name": "End"})";
      WriteKit(name,
               R"({"name": ")" + name + R"(", "category": "test", "children": [)" + inner + "]}");
    }
    // Fan5 holds 10 Fan4, each 10 Fan3 ... 10^5 boxes at the bottom.
    WriteKit("Fan0", R"({"name": "Fan0", "category": "test", "children": [{"name": "Box"}]})");
    // A placed Fan0 is 2 objects, itself and its Box, and each further fan is 1 plus 10 of the one
    // before: 21, 211, 2111, 21111 and 211111 for Fan5. It nests only 6 deep, so the limit on
    // objects is met and not the one on depth.
    for (int i = 1; i <= 5; ++i) {
      std::string children;
      for (int k = 0; k < 10; ++k) {
        children += (k == 0 ? "" : ", ") + std::string(R"({"kit": "Fan)") + std::to_string(i - 1) +
                    R"(", "name": "F)" + std::to_string(k) + "\"}";
      }
      WriteKit("Fan" + std::to_string(i), R"({"name": "Fan)" + std::to_string(i) +
                                              R"(", "category": "test", "children": [)" + children +
                                              "]}");
    }
    WriteKit("Renamed", R"({"name": "Doll", "category": "test", "children": [{"name": "A"}]})");
    WriteKit("BadSlotUse", R"({"name": "BadSlotUse", "category": "test", "slots": {},
      "children": [{"name": "A", "components": [{"type": "MeshRenderer", "color": "paint"}]}]})");
    WriteKit("NoParts", R"({"name": "NoParts", "category": "test", "children": []})");
    WriteKit("Broken", R"({"name": "Broken", )");
    // BadPose and LostPart are found at different times. A pose that is not made of objects is an
    // error of the kit file even when no pose is asked for, whereas the case for a pose naming a
    // part that is not there has to place the kit in that pose.
    WriteKit("BadPose", R"({"name": "BadPose", "category": "test", "poses": {"sit": {"Leg": 3}},
      "children": [{"name": "Leg"}]})");
    WriteKit("LostPart", R"({"name": "LostPart", "category": "test", "poses": {"sit": {"Leg": {}}},
      "children": [{"name": "Arm"}]})");
    WriteKit("Twins", R"({"name": "Twins", "category": "test",
      "children": [{"name": "Arm"}, {"name": "Arm"}]})");
  }
};

TEST_P(DamagedPlacements, NameTheLevelFileTheObjectAndTheKit) {
  const BadPlacement& c = GetParam();
  try {
    // The placement is pasted into the level as text, so each case must be one complete JSON
    // object.
    LoadLevel(std::string(R"({"name": "Town", "children": [{"name": "Crowd", "children": [)") +
              c.placement + "]}]}");
    FAIL() << "expected an AssetError";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Level/Town.json: "));
    EXPECT_THAT(error.what(), HasSubstr("object '" + std::string(c.object) + "'"));
    // Skipped for a null kit, from which no std::string may be made.
    if (c.kit != nullptr) {
      EXPECT_THAT(error.what(), HasSubstr("kit '" + std::string(c.kit) + "'"));
    }
    EXPECT_THAT(error.what(), HasSubstr(c.reason));
  }
  EXPECT_EQ(engine->objectCount(), 0u);  // nothing of the broken level stays
}

// TooManyParts stops at an exact object. Four whole Fan4 (84444), seven Fan3 (14777), three Fan2
// (633), six Fan1 (126) and eight Fan0 (16) come before it, with the 4 placements on the way down:
// 100000 added objects, not counting Fan5, which is the level's own. F8 is one more, and as a part
// of Fan1 it is reported under that kit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPlacements,
    ::testing::Values(
        BadPlacement{"UnknownKit", R"({"kit": "Dol", "name": "Baker"})", "Town/Crowd/Baker", "Dol",
                     "there is no kit 'Dol' (no file "},
        BadPlacement{"NotAKitName", R"({"kit": "../Level/Town", "name": "Baker"})",
                     "Town/Crowd/Baker", "../Level/Town", "is not a kit's name"},
        BadPlacement{"KitNotAString", R"({"kit": 3, "name": "Baker"})", "Town/Crowd/Baker", nullptr,
                     "\"kit\" must be the name of a kit, not 3"},
        BadPlacement{"UnknownSlot", R"({"kit": "Doll", "colors": {"shirts": [1, 1, 1, 1]}})",
                     "Town/Crowd/Doll", "Doll",
                     "no colour slot 'shirts' (the slots are shirt, skin)"},
        BadPlacement{"ColourNotAnArray", R"({"kit": "Doll", "colors": {"shirt": "red"}})",
                     "Town/Crowd/Doll", "Doll", "slot 'shirt': a colour is [r, g, b, a]"},
        BadPlacement{"ColourOutOfRange", R"({"kit": "Doll", "colors": {"shirt": [255, 0, 0, 1]}})",
                     "Town/Crowd/Doll", "Doll", "with each 0 to 1"},
        BadPlacement{"ColorsNotAnObject", R"({"kit": "Doll", "colors": [1, 0, 0, 1]})",
                     "Town/Crowd/Doll", "Doll", "\"colors\" must be an object"},
        BadPlacement{"UnknownPose", R"({"kit": "Doll", "pose": "run"})", "Town/Crowd/Doll", "Doll",
                     "no pose 'run' (the poses are sit, stand)"},
        BadPlacement{"PoseNotAString", R"({"kit": "Doll", "pose": ["sit"]})", "Town/Crowd/Doll",
                     "Doll", "\"pose\" must be the name"},
        BadPlacement{"UnknownPart", R"({"kit": "Doll", "parts": {"ArmR": {"active": false}}})",
                     "Town/Crowd/Doll", "Doll", "sets part 'ArmR', which the kit does not have"},
        BadPlacement{"PartWrongKey", R"({"kit": "Doll", "parts": {"ArmL": {"colour": 1}}})",
                     "Town/Crowd/Doll", "Doll", "part 'ArmL': unknown key 'colour'"},
        BadPlacement{"PartWrongType", R"({"kit": "Doll", "parts": {"ArmL": {"rotation": [1]}}})",
                     "Town/Crowd/Doll", "Doll", "\"rotation\" is an array of 3 numbers"},
        BadPlacement{"ChildNamedAsAPart", R"({"kit": "Doll", "children": [{"name": "ArmL"}]})",
                     "Town/Crowd/Doll", "Doll", "child 'ArmL' has the name of a part of the kit"},
        BadPlacement{"EmptyName", R"({"kit": "Doll", "name": ""})", "Town/Crowd/?", "Doll",
                     "every object needs a \"name\""},
        BadPlacement{"Cycle", R"({"kit": "Loop"})", "Town/Crowd/Loop/Knot/Loop", "Loop",
                     "placed inside itself (Loop > Knot > Loop)"},
        BadPlacement{"PlacesItself", R"({"kit": "Self"})", "Town/Crowd/Self/Self", "Self",
                     "placed inside itself (Self > Self)"},
        BadPlacement{"TooDeep", R"({"kit": "Deep0"})",
                     "Town/Crowd/Deep0/Deep1/Deep2/Deep3/Deep4/Deep5/Deep6/Deep7/Deep8", "Deep8",
                     "more than 8 deep (Deep0 > Deep1 > "},
        BadPlacement{"TooManyParts", R"({"kit": "Fan5"})", "Town/Crowd/Fan5/F4/F7/F3/F6/F8", "Fan1",
                     "add more than 100000 objects"},
        // Faults of the kit's own file also name it.
        BadPlacement{"KitNotJson", R"({"kit": "Broken"})", "Town/Crowd/Broken", "Broken",
                     "Kits/Broken.json: not valid JSON"},
        BadPlacement{"KitNamedOtherwise", R"({"kit": "Renamed"})", "Town/Crowd/Renamed", "Renamed",
                     "Kits/Renamed.json: the kit is named 'Doll', not 'Renamed'"},
        BadPlacement{"KitUsesAnUnknownSlot", R"({"kit": "BadSlotUse"})", "Town/Crowd/BadSlotUse",
                     "BadSlotUse", "Kits/BadSlotUse.json: part 'A': colour 'paint' is not a slot"},
        BadPlacement{"KitWithoutParts", R"({"kit": "NoParts"})", "Town/Crowd/NoParts", "NoParts",
                     "Kits/NoParts.json: every kit needs \"children\""},
        BadPlacement{"KitPoseDamaged", R"({"kit": "BadPose"})", "Town/Crowd/BadPose", "BadPose",
                     "Kits/BadPose.json: pose 'sit': part 'Leg': expected an object"},
        BadPlacement{"KitPoseOfNoPart", R"({"kit": "LostPart", "pose": "sit"})",
                     "Town/Crowd/LostPart", "LostPart", "pose 'sit' sets part 'Leg', which "},
        BadPlacement{"KitPartsShareAName", R"({"kit": "Twins"})", "Town/Crowd/Twins", "Twins",
                     "Kits/Twins.json: two parts are named 'Arm'"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
