// A made level's own document: kept and read back whole, and read from
// outside the game with a plain reason for anything it cannot use.
#include "editor/made_level.h"

#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "editor/made_level_sharing.h"

namespace ts {
namespace {

using nlohmann::json;

// Several tests lean on this level's exact shape: the first format's text below spells it out
// value by value, and the damage cases reach into it by index. Cat1 has keys and a clue while
// House1 has neither, so both forms of each are read back.
MadeLevel Sample() {
  MadeLevel level;
  level.name = "Harbour of mine";
  level.ground = "sand";
  level.backdrop = "dusk";
  level.duration = 12.0;
  PlacedKit cat{"Cat1", "Cat", KitPose{{1, 0, 2}, 90, 1.5f, 3, true}, {}};
  cat.keys = {{0.0, KitPose{{1, 0, 2}, 90, 1.5f, 3, true}},
              {6.0, KitPose{{4, 0, -2}, 180, 1.0f, 5, false}}};
  level.objects = {cat, PlacedKit{"House1", "House", KitPose{{-3, 0, 0}, 0, 1, 0, true}, {}}};
  level.targets = {{"Cat1", TargetClueText{"the cat that leaves", "离开的猫"}},
                   {"House1", std::nullopt}};
  return level;
}

TEST(MadeLevelDocument, ReadsBackWhatItWrote) {
  const MadeLevel level = Sample();
  // Goes through text and not just the JSON tree, so numbers must also survive being printed and
  // parsed.
  EXPECT_EQ(MadeLevel::FromJson(json::parse(level.ToJson().dump())), level);
}

// The first format wrote every field of every pose, and numbers widened
// from floats; a document of it reads as the level it was.
TEST(MadeLevelDocument, TheFirstFormatStillReads) {
  const json first = json::parse(R"({"madeLevel": 1, "name": "Harbour of mine", "ground": "sand",
    "backdrop": "dusk", "duration": 12.0,
    "objects": [
      {"id": "Cat1", "kit": "Cat", "position": [1.0, 0.0, 2.0], "turn": 90.0, "scale": 1.5,
       "color": 3, "shown": true, "keys": [
         {"time": 0.0, "position": [1.0, 0.0, 2.0], "turn": 90.0, "scale": 1.5, "color": 3,
          "shown": true},
         {"time": 6.0, "position": [4.0, 0.0, -2.0], "turn": 180.0, "scale": 1.0, "color": 5,
          "shown": false}]},
      {"id": "House1", "kit": "House", "position": [-3.0, 0.0, 0.0], "turn": 0.0, "scale": 1.0,
       "color": 0, "shown": true, "keys": []}],
    "targets": [{"object": "Cat1", "clue": {"en": "the cat that leaves", "zh": "离开的猫"}},
                {"object": "House1"}]})");
  EXPECT_EQ(MadeLevel::FromJson(first), Sample());
  json missing = first;
  // House1's turn is 0, a value the current format leaves out. The format number therefore decides
  // whether a missing field means the default or damage.
  missing["objects"][1].erase("turn");
  EXPECT_THROW(MadeLevel::FromJson(missing), MadeLevelError)
      << "the first format wrote every field: one missing is damage";
}

// Floats the editor makes (a grid, a drag, a pinch): each comes back as the
// very same float, written with no more digits than it needs.
struct FloatCase {
  // The written form is matched as text, so a change in how numbers are printed fails here even
  // when the value still reads back the same.
  const char* name;
  float value;
  const char* written;  // how the position's x reads in the document
};

class DocumentNumbers : public ::testing::TestWithParam<FloatCase> {};

TEST_P(DocumentNumbers, ComeBackAsTheSameFloatInTheFewestDigits) {
  MadeLevel level;
  level.objects = {PlacedKit{"Cat1", "Cat", KitPose{{GetParam().value, 0, 0}, 0, 1, 0, true}, {}}};
  const std::string text = SharedText(level);
  // The search text has no spaces and ends in plain zeros, so shared text has to stay compact and
  // whole floats must be written without a decimal point.
  EXPECT_NE(text.find(std::string("\"position\":[") + GetParam().written + ",0,0]"),
            std::string::npos)
      << text;
  const MadeLevel back = LevelFromShared(text);
  ASSERT_EQ(back.objects.size(), 1u);
  const float read = back.objects[0].pose.position.x;
  // Compares the bytes, which is stricter than ==: that would take 0 and -0 for the same number.
  EXPECT_EQ(std::memcmp(&read, &GetParam().value, sizeof read), 0)
      << GetParam().value << " came back as " << read;
}

// Widened to double before printing, 0.15f would read 0.15000000596046448 and a third
// 0.3333333432674408. The short forms here are enough to get the same float back.
INSTANTIATE_TEST_SUITE_P(Table, DocumentNumbers,
                         ::testing::Values(FloatCase{"Whole", 3.0f, "3"},
                                           FloatCase{"OnTheGrid", 0.15f, "0.15"},
                                           FloatCase{"NegativeOnTheGrid", -3.45f, "-3.45"},
                                           FloatCase{"ADrag", 7.123456f, "7.123456"},
                                           FloatCase{"AThird", 1.0f / 3.0f, "0.33333334"},
                                           FloatCase{"Tiny", 1.0e-7f, "1e-07"},
                                           FloatCase{"FarOut", 999.99f, "999.99"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MadeLevelDocument, LeavesOutWhatANewPlacementHas) {
  MadeLevel level;
  level.objects = {PlacedKit{"Rock1", "Rock", KitPose{}, {}},
                   PlacedKit{"Cat1", "Cat", KitPose{{1, 0, 2}, 90, 1.5f, 3, false}, {}}};
  const json document = level.ToJson();
  // The position is written even at the origin, while turn 0, scale 1, colour 0, shown and an
  // empty list of keys are left out. The reader must fill in these same values, so changing a
  // default would change what documents already written mean.
  EXPECT_EQ(document["objects"][0],
            json::parse(R"({"id":"Rock1","kit":"Rock","position":[0,0,0]})"));
  EXPECT_EQ(document["objects"][1],
            json::parse(R"({"id":"Cat1","kit":"Cat","position":[1,0,2],"turn":90,"scale":1.5,
                            "color":3,"shown":false})"));
  EXPECT_EQ(MadeLevel::FromJson(document), level);
}

TEST(MadeLevelDocument, PoseBetweenKeysMovesInAStraightLineAndTurnsTheShortWay) {
  PlacedKit object{"Dog1", "Dog", {}, {}};
  object.keys = {{2.0, KitPose{{0, 0, 0}, 350, 1, 1, true}},
                 {4.0, KitPose{{4, 2, 0}, 10, 3, 2, false}}};
  // 3 s is halfway between the keys at 2 and 4 s, so x is 2, y is 1 and the scale is 2. The turn
  // is not brought back under 360, so code comparing turns must allow for that.
  const KitPose middle = object.PoseAt(3.0);
  EXPECT_FLOAT_EQ(middle.position.x, 2.0f);
  EXPECT_FLOAT_EQ(middle.position.y, 1.0f);
  EXPECT_FLOAT_EQ(middle.scale, 2.0f);
  EXPECT_FLOAT_EQ(middle.turn, 360.0f);  // 350 -> 370, not back through 180
  EXPECT_EQ(middle.color, 1);            // colour and showing hold until the next key
  EXPECT_TRUE(middle.shown);
  // Before the first key and after the last the pose holds still at that key. It is not carried on
  // along the line, and the object's own default pose is not used.
  EXPECT_EQ(object.PoseAt(0.0), object.keys.front().pose);
  EXPECT_EQ(object.PoseAt(9.0), object.keys.back().pose);
}

struct DamageCase {
  const char* name;
  std::function<void(json&)> damage;
  const char* named;  // what the message names
};

class DamagedDocument : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedDocument, IsRefusedWithTheFieldAndTheReason) {
  // Each case damages a fresh copy of a level that reads correctly, so the refusal can only come
  // from that one change.
  json document = Sample().ToJson();
  GetParam().damage(document);
  try {
    MadeLevel::FromJson(document);
    // Reached only if nothing was thrown. An exception of another type is not caught here and
    // fails the test too, so every refusal has to be a MadeLevelError.
    FAIL() << "read a damaged level";
  } catch (const MadeLevelError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos) << error.what();
  }
}

// The indexes follow the sample's order: objects[0] is Cat1 with two keys, objects[1] is House1. A
// second key at 0 s equals the first key's time, so equal times are refused as well as falling
// ones, and 50 s is past the 12 s length. House1's shown is left out when written, so that case
// adds the field with a wrong type.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDocument,
    ::testing::Values(
        DamageCase{"NotAnObject", [](json& d) { d = json::array(); }, "JSON object"},
        DamageCase{"LaterFormat", [](json& d) { d["madeLevel"] = 3; }, "madeLevel"},
        DamageCase{"UnknownGround", [](json& d) { d["ground"] = "lava"; }, "ground"},
        DamageCase{"DurationTooLong", [](json& d) { d["duration"] = 1e9; }, "duration"},
        DamageCase{"IdWithSlash", [](json& d) { d["objects"][0]["id"] = "../x"; }, "objects[0].id"},
        DamageCase{"SameIdTwice", [](json& d) { d["objects"][1]["id"] = "Cat1"; }, "used twice"},
        DamageCase{"KitNotAName", [](json& d) { d["objects"][0]["kit"] = "a/b"; },
                   "objects[0].kit"},
        DamageCase{"FarAway", [](json& d) { d["objects"][0]["position"][1] = 1e30; }, "position"},
        DamageCase{"ColourOutOfPalette", [](json& d) { d["objects"][0]["color"] = 99; }, "color"},
        DamageCase{"KeysOutOfOrder", [](json& d) { d["objects"][0]["keys"][1]["time"] = 0; },
                   "keys[1].time"},
        DamageCase{"KeyPastTheEnd", [](json& d) { d["objects"][0]["keys"][1]["time"] = 50; },
                   "keys[1].time"},
        DamageCase{"TargetOfNothing", [](json& d) { d["targets"][0]["object"] = "Ghost"; },
                   "Ghost"},
        DamageCase{"TargetTwice", [](json& d) { d["targets"][1]["object"] = "Cat1"; }, "twice"},
        DamageCase{"ClueNotTexts", [](json& d) { d["targets"][0]["clue"] = 5; }, "clue"},
        DamageCase{"ShownNotABool", [](json& d) { d["objects"][1]["shown"] = "yes"; }, "shown"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MadeLevelSharing, ALevelSharedOpensAsItsMakerLeftItAndDamagedTextIsRefused) {
  EXPECT_EQ(LevelFromShared(SharedText(Sample())), Sample());
  // In turn: empty text, text that is not JSON, JSON that is not an object, 2 MiB of spaces and
  // 400 brackets opened and never closed. Each must end in the level's own error, so a caller has
  // one type to catch.
  for (const std::string& text : {std::string(), std::string("not json"), std::string("[1, 2]"),
                                  std::string(2 << 20, ' '), std::string(400, '[')}) {
    EXPECT_THROW(LevelFromShared(text), MadeLevelError) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace ts
