// A made level's own document: kept and read back whole, and read from
// outside the game with a plain reason for anything it cannot use.
#include "editor/made_level.h"

#include <functional>

#include <gtest/gtest.h>

#include "editor/made_level_sharing.h"

namespace ts {
namespace {

using nlohmann::json;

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
  EXPECT_EQ(MadeLevel::FromJson(json::parse(level.ToJson().dump())), level);
}

TEST(MadeLevelDocument, PoseBetweenKeysMovesInAStraightLineAndTurnsTheShortWay) {
  PlacedKit object{"Dog1", "Dog", {}, {}};
  object.keys = {{2.0, KitPose{{0, 0, 0}, 350, 1, 1, true}},
                 {4.0, KitPose{{4, 2, 0}, 10, 3, 2, false}}};
  const KitPose middle = object.PoseAt(3.0);
  EXPECT_FLOAT_EQ(middle.position.x, 2.0f);
  EXPECT_FLOAT_EQ(middle.position.y, 1.0f);
  EXPECT_FLOAT_EQ(middle.scale, 2.0f);
  EXPECT_FLOAT_EQ(middle.turn, 360.0f);  // 350 -> 370, not back through 180
  EXPECT_EQ(middle.color, 1);            // colour and showing hold until the next key
  EXPECT_TRUE(middle.shown);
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
  json document = Sample().ToJson();
  GetParam().damage(document);
  try {
    MadeLevel::FromJson(document);
    FAIL() << "read a damaged level";
  } catch (const MadeLevelError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDocument,
    ::testing::Values(
        DamageCase{"NotAnObject", [](json& d) { d = json::array(); }, "JSON object"},
        DamageCase{"LaterFormat", [](json& d) { d["madeLevel"] = 2; }, "madeLevel"},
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
  for (const std::string& text : {std::string(), std::string("not json"), std::string("[1, 2]"),
                                  std::string(2 << 20, ' '), std::string(400, '[')}) {
    EXPECT_THROW(LevelFromShared(text), MadeLevelError) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace ts
