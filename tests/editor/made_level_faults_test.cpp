// What the editor tells a maker to fix, in plain words and in both languages.
#include "editor/made_level_faults.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/data_json.h"
#include "support/engine_test.h"
#include "support/file_bytes.h"

namespace ts {
namespace {

// The ids count from 1 while the targets are indexed from 0, so target index 1 is Cat2. Every
// object has the default pose and no clue.
MadeLevel WithTargets(std::size_t count) {
  MadeLevel level;
  for (std::size_t k = 0; k < count; ++k) {
    const std::string id = "Cat" + std::to_string(k + 1);
    level.objects.push_back(PlacedKit{id, "Cat", {}, {}});
    level.targets.push_back(MadeTarget{id, std::nullopt});
  }
  return level;
}

TEST(MadeLevelFaults, ALevelNeedsOneToEightTargets) {
  // Reading with at(0) throws if the list is empty, so a missing fault fails the test instead of
  // reading past the end.
  EXPECT_EQ(FaultsOfLevel(WithTargets(0)).at(0).key, "editor.fault.noTarget");
  EXPECT_TRUE(FaultsOfLevel(WithTargets(1)).empty());
  EXPECT_TRUE(FaultsOfLevel(WithTargets(8)).empty());
  // Nine is the first count over the limit. It must give a single notice, with the count both as
  // an argument for the translated text and already set in the English sentence.
  const std::vector<FaultNotice> nine = FaultsOfLevel(WithTargets(9));
  ASSERT_EQ(nine.size(), 1u);
  EXPECT_EQ(nine[0].key, "editor.fault.tooManyTargets");
  EXPECT_EQ(nine[0].arguments, std::vector<std::string>{"9"});
  EXPECT_EQ(nine[0].english, "There are 9 targets: keep eight at most.");
}

// The reach is filled by hand, so each fault can be checked without a scene or a camera.
struct ReachCase {
  const char* name;
  TargetReach reach;
  const char* key;  // empty: no fault
  const char* english;
};

class TargetFault : public ::testing::TestWithParam<ReachCase> {};

TEST_P(TargetFault, SaysInPlainWordsWhatToFix) {
  // Index 1 is given to the maker as target 2, counted from one. Every fault of a target carries
  // the same two arguments, the number and the object's id.
  const std::optional<FaultNotice> fault = FaultOfTarget(WithTargets(3), 1, GetParam().reach);
  // Returns before the checks below, which read the notice and need it to exist.
  if (std::string(GetParam().key).empty()) {
    EXPECT_FALSE(fault.has_value());
    return;
  }
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->key, GetParam().key);
  EXPECT_EQ(fault->english, GetParam().english);
  EXPECT_EQ(fault->arguments, (std::vector<std::string>{"2", "Cat2"}));
}

// Where the first value is false, the reason text picks the fault, so these strings must match the
// ones the fault code looks for. The hidden case has an object's path inside its reason, and the
// message does not repeat it. With the first value true, 60 passes and 30 is too small.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetFault,
    ::testing::Values(
        ReachCase{"Findable", {true, 60.0f, ""}, "", ""},
        ReachCase{"TooSmall",
                  {true, 30.0f, ""},
                  "editor.fault.tooSmall",
                  "Target 2 (Cat2) is too small to tap at every moment: make it bigger."},
        ReachCase{"UnderTheInterface",
                  {false, 0.0f, "under the interface"},
                  "editor.fault.underInterface",
                  "Target 2 (Cat2) is always behind the buttons: move it nearer the middle."},
        ReachCase{"BehindAnother",
                  {false, 0.0f, "hidden behind 'Objects/House1'"},
                  "editor.fault.hidden",
                  "Target 2 (Cat2) is never the first thing a tap hits: move what stands in "
                  "front of it."},
        ReachCase{"NeverShown",
                  {false, 0.0f, "not active"},
                  "editor.fault.neverShown",
                  "Target 2 (Cat2) is never shown: show it at some moment."},
        ReachCase{"OffScreen",
                  {false, 0.0f, "off screen"},
                  "editor.fault.offScreen",
                  "Target 2 (Cat2) is never on the screen: move it onto the ground."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MadeLevelFaults, EveryFaultIsWrittenInBothLanguagesWithItsPlaceholders) {
  const nlohmann::json strings =
      ParseDataJson(testing::Slurp(testing::EngineTest::AssetsPath() / "Text" / "Strings.json"),
                    "Strings")["strings"];
  // The number beside each key is how many arguments its notice carries: none for no target, the
  // count for too many, and number and id for the faults of one target. A new fault needs a row
  // here to be covered.
  const std::vector<std::pair<std::string, int>> keys{
      {"editor.fault.noTarget", 0}, {"editor.fault.tooManyTargets", 1},
      {"editor.fault.tooSmall", 2}, {"editor.fault.underInterface", 2},
      {"editor.fault.hidden", 2},   {"editor.fault.neverShown", 2},
      {"editor.fault.offScreen", 2}};
  for (const auto& [key, placeholders] : keys) {
    // Stops the test at a missing key, because indexing a const JSON object with a key it lacks is
    // undefined.
    ASSERT_TRUE(strings.contains(key)) << key;
    for (const char* language : {"en", "zh"}) {
      // A language that is missing reads as empty text, so it fails the same check as one left
      // blank.
      const std::string text = strings[key].value(language, "");
      EXPECT_FALSE(text.empty()) << key << " " << language;
      // Looks for {0}, then {1}. A translation may put them in either order, but one left out
      // would lose an argument.
      for (int k = 0; k < placeholders; ++k) {
        EXPECT_NE(text.find("{" + std::to_string(k) + "}"), std::string::npos)
            << key << " " << language;
      }
    }
  }
}

}  // namespace
}  // namespace ts
