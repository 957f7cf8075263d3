// The string table: what a table must hold to load, filling in placeholders,
// and the game's own table against the scene that uses it.
#include "locale/string_table.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace ts {
namespace {

using nlohmann::json;
using testing::EngineTest;
using ::testing::HasSubstr;

json ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

struct BrokenTable {
  const char* name;
  const char* text;    // the file's JSON
  const char* reason;  // what the error says
};

class BrokenStringTable : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenStringTable, DoesNotLoadAndSaysWhy) {
  try {
    StringTable::FromJson(json::parse(GetParam().text));
    FAIL() << "loaded";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().reason));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStringTable,
    ::testing::Values(
        BrokenTable{"NoStrings", R"({"text": {}})", "\"strings\" must be an object"},
        BrokenTable{"NoChinese", R"({"strings": {"menu": {"en": "MENU"}}})",
                    "string 'menu' has no \"zh\" text"},
        BrokenTable{"EmptyEnglish", R"({"strings": {"menu": {"en": "", "zh": "菜单"}}})",
                    "string 'menu': \"en\" must be a text that is not empty"},
        BrokenTable{"NumberForText", R"({"strings": {"menu": {"en": 3, "zh": "菜单"}}})",
                    "string 'menu': \"en\" must be a text"},
        BrokenTable{"ThirdLanguage",
                    R"({"strings": {"menu": {"en": "MENU", "zh": "菜单", "fr": "MENU"}}})",
                    "unknown language \"fr\""},
        BrokenTable{"PlaceholderLost",
                    R"({"strings": {"step": {"en": "STEP {0}/{1}", "zh": "第 {0} 步"}}})",
                    "hold different placeholders"},
        BrokenTable{"BadKey", R"({"strings": {"a key": {"en": "A", "zh": "甲"}}})",
                    "'a key' is not a key"}),
    [](const auto& info) { return info.param.name; });

TEST(StringTable, FillsPlaceholdersInEitherLanguage) {
  const StringTable table = StringTable::FromJson(
      json::parse(R"({"strings": {"step": {"en": "STEP {0}/{1}", "zh": "第 {0}/{1} 步"}}})"));
  const std::vector<std::string> numbers{"2", "7"};
  EXPECT_EQ(table.Format("step", Language::kEnglish, numbers), "STEP 2/7");
  EXPECT_EQ(table.Format("step", Language::kChinese, numbers), "第 2/7 步");
  // Too few arguments leave the placeholder to be seen; a missing key shows itself.
  EXPECT_EQ(table.Format("step", Language::kEnglish, std::vector<std::string>{"2"}), "STEP 2/{1}");
  EXPECT_EQ(table.Get("menu", Language::kChinese), "menu");
}

TEST(StringTable, ArgumentsAreNotReadAsPlaceholders) {
  // A reason from the system may hold braces of its own.
  EXPECT_EQ(FillPlaceholders("a {0} b", std::vector<std::string>{"{0}{1}"}), "a {0}{1} b");
}

// Every key the game scene names is in the game's table, so no label of the
// scene shows a key.
TEST(GameStrings, HoldEveryKeyTheSceneNames) {
  const auto assets = EngineTest::AssetsPath();
  const StringTable table = StringTable::FromJson(ReadJsonFile(assets / "Text" / "Strings.json"));
  const json scene = ReadJsonFile(assets / "Scenes" / "Game.json");
  std::set<std::string> named;
  std::vector<const json*> pending;
  for (const json& root : scene["roots"]) pending.push_back(&root);
  while (!pending.empty()) {
    const json& object = *pending.back();
    pending.pop_back();
    if (const auto components = object.find("components"); components != object.end()) {
      for (const json& component : *components) {
        if (component.value("type", "") == "LocalizedText")
          named.insert(component.value("key", ""));
      }
    }
    if (const auto children = object.find("children"); children != object.end()) {
      for (const json& child : *children) pending.push_back(&child);
    }
  }
  EXPECT_GE(named.size(), 20u);
  for (const std::string& key : named) EXPECT_TRUE(table.Contains(key)) << key;
}

}  // namespace
}  // namespace ts
