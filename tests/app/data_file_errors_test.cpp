// Every error about a data file of the game (a level, the catalogue, the
// settings and their ads part) names the file, and the field where there is one.
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace ts {
namespace {

using nlohmann::json;
using ::testing::Contains;
using testing::GameFixture;
using ::testing::HasSubstr;
using testing::Sketch;
using testing::Target;

// Where a case's value goes, until it is written into the text.
constexpr const char* kMarker = "@value@";

// One row of the table below: which file to spoil, where, with what text, and the message that
// must follow. The test body is shared, so a new kind of fault needs only a new row.
struct FileCase {
  const char* name;
  const char* assetPath;
  // Must store kMarker as a whole string value: the test replaces the first match only, and with
  // none the replace throws std::out_of_range.
  std::function<void(json& file)> mark;  // puts kMarker where `value` goes
  // Kept as text because a json number is held as a double: 1e400 would not survive being stored
  // and dumped again.
  const char* value;                     // JSON text, written as it is
  const char* error;                     // what follows "<file>: "
};

class DataFileErrors : public ::testing::TestWithParam<FileCase> {};

// The file is rewritten between building the fixture and Start(), so the game loads the spoilt
// version. The marker is searched for with its quotes, so "@value@" becomes a bare 1e400, not a
// string. The output stream is a temporary, closed at the end of its statement and so flushed
// before the game reads.
TEST_P(DataFileErrors, NameTheFileAndTheField) {
  const FileCase& c = GetParam();
  GameFixture game({Sketch("Harbour", {Target("Gull", {0, 0, 0})})});
  const std::filesystem::path file = game.engine().resources().FileOf(c.assetPath);
  json document = json::parse(std::ifstream(file));
  c.mark(document);
  std::string text = document.dump(2);
  const std::string marked = json(kMarker).dump();
  text.replace(text.find(marked), marked.size(), c.value);
  std::ofstream(file) << text;

  game.Start();
  game.Step(3);
  EXPECT_THAT(game.errors, Contains(HasSubstr(file.string() + ": " + c.error)))
      << (game.errors.empty() ? "no errors" : game.errors.front());
}

// Relies on the level's first component being the LevelManager that the expected error names.
void LevelCamView(json& level) {
  level["components"][0]["camView"] = kMarker;
}
void AdsFillRate(json& settings) {
  settings["ads"]["fillRate"] = kMarker;
}

// The exponents pick the stage that fails. 1e400 is beyond a double, so parsing stops and no field
// can be named; 1e39 parses as a double but exceeds a float's maximum of about 3.4e38, so the
// error names the field.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileErrors,
    ::testing::Values(
        FileCase{"LevelNumberOverflow", "Level/Harbour", LevelCamView, "1e400",
                 "unreadable JSON value: [json.exception.out_of_range.406] number overflow "
                 "parsing '1e400'"},
        FileCase{"LevelFloatOutOfRange", "Level/Harbour", LevelCamView, "1e39",
                 "object 'Harbour', LevelManager field 'camView': 1e+39 is out of range"},
        FileCase{"LevelPositionOutOfRange", "Level/Harbour",
                 [](json& level) { level["children"][0]["position"] = kMarker; }, "[0, 0, -1e300]",
                 "object 'Harbour/Targets': -1e+300 is out of range"},
        FileCase{"CatalogueNumberOverflow", "LevelData/LevelDataA",
                 [](json& catalogue) { catalogue["version"] = kMarker; }, "-2e999",
                 "unreadable JSON value: [json.exception.out_of_range.406] number overflow "
                 "parsing '-2e999'"},
        FileCase{"SettingsNumberOverflow", "settings", AdsFillRate, "1e400",
                 "unreadable JSON value: [json.exception.out_of_range.406] number overflow "
                 "parsing '1e400'"},
        FileCase{"AdsSettingOutOfRange", "settings", AdsFillRate, "2",
                 "\"ads\": \"fillRate\" must be a number from 0 to 1, not 2"},
        FileCase{"AdsSettingOfTheWrongKind", "settings",
                 [](json& settings) { settings["ads"]["loadDelaySeconds"] = kMarker; }, "\"soon\"",
                 "\"ads\": \"loadDelaySeconds\" must be a number from 0 to 600, not \"soon\""},
        FileCase{"AdsNotAnObject", "settings", [](json& settings) { settings["ads"] = kMarker; },
                 "[]", "\"ads\" must be a JSON object"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
