/*
 * Builds a scratch assets folder for the game, makes a session on it and lets tests drive that
 * session by pointer input. Level sketches become level JSON, written beside copies of the real
 * scene, settings, sounds and texts, and a catalogue lists them in the order given. The session is
 * made last, on the finished folder, though a test may still rewrite a level file before starting
 * it. Each press or release is queued on the headless backend and runs one frame, and lookups go
 * from a target's name through the current level to a screen point.
 */
#include "support/game_fixture.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/camera.h"

namespace ts::testing {
namespace {

using nlohmann::json;

json Vector(Vec3 v) {
  return json::array({v.x, v.y, v.z});
}

// Samples, target paths and clues are matched by target index: the first target, Gull, of a level
// Harbour gives "Images/Levels/Harbour/Target0" and "Targets/Gull", both at index 0.
json LevelFile(const LevelSketch& level) {
  json samples = json::array();
  json findObjs = json::array();
  json targets = json::array();
  json tracks = json::array();
  json clues = json::array();
  for (std::size_t k = 0; k < level.targets.size(); ++k) {
    const TargetSketch& t = level.targets[k];
    samples.push_back("Images/Levels/" + level.name + "/Target" + std::to_string(k));
    findObjs.push_back("Targets/" + t.name);
    if (t.clue) clues.push_back({{"en", t.clue->first}, {"zh", t.clue->second}});
    targets.push_back({{"name", t.name},
                       {"tag", "Marker"},
                       {"position", Vector(t.position)},
                       {"scale", Vector(Vec3(t.size))},
                       {"components", json::array({{{"type", "MeshRenderer"}, {"mesh", "box"}},
                                                   {{"type", "BoxCollider"}},
                                                   {{"type", "Outline"}, {"enabled", false}},
                                                   {{"type", "MarkerManager"}}})}});
    if (t.activeSpan) {
      tracks.push_back(
          {{"target", "Targets/" + t.name},
           {"property", "active"},
           {"spans", json::array({json::array({t.activeSpan->first, t.activeSpan->second})})}});
    }
    // Two keys, each a time followed by x, y, z: with the default duration of 10, a target at (0,
    // 1, 0) moving to (3, 1, 0) gets [0, 0, 1, 0] and [10, 3, 1, 0].
    if (t.movesTo) {
      tracks.push_back(
          {{"target", "Targets/" + t.name},
           {"property", "position"},
           {"keys", json::array({json::array({0.0, t.position.x, t.position.y, t.position.z}),
                                 json::array({level.duration, t.movesTo->x, t.movesTo->y,
                                              t.movesTo->z})})}});
    }
  }
  json file = {
      {"name", level.name},
      {"components",
       json::array({{{"type", "LevelManager"},
                     {"samples", samples},
                     {"findObjs", findObjs},
                     {"isOrtho", level.isOrtho},
                     {"camView", level.camView},
                     {"camPos", json::array({0, 20, -20})},
                     {"camRot", json::array({45, 0, 0})},
                     {"lightRot", json::array({50, -30, 0})}},
                    {{"type", "TimelinePlayer"}, {"duration", level.duration}, {"tracks", tracks}},
                    {{"type", "TimelineController"}, {"timeline", "."}}})},
      {"children", json::array({{{"name", "Targets"}, {"children", targets}}})}};
  if (!clues.empty()) {
    // Clues carry no target name, so a gap would shift the later ones: with clues on targets 0 and
    // 2 of three, the second clue would land at index 1. A level without clues gets no such field
    // at all.
    if (clues.size() != level.targets.size()) {
      throw std::logic_error(level.name + ": every target has a clue, or none has");
    }
    file["components"][0]["clues"] = clues;
  }
  return file;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace

TargetSketch Target(std::string name, Vec3 position) {
  TargetSketch target;
  target.name = std::move(name);
  target.position = position;
  return target;
}

TargetSketch Clued(TargetSketch target, std::string en, std::string zh) {
  target.clue.emplace(std::move(en), std::move(zh));
  return target;
}

LevelSketch Sketch(std::string name, std::vector<TargetSketch> targets) {
  LevelSketch level;
  level.name = std::move(name);
  level.targets = std::move(targets);
  return level;
}

std::vector<LevelSketch> Levels(int count) {
  std::vector<LevelSketch> levels;
  for (int k = 0; k < count; ++k) {
    levels.push_back(
        Sketch("Level" + std::to_string(k), {Target("Mark" + std::to_string(k), {0, 0, 0})}));
  }
  return levels;
}

GameFixture::GameFixture(const std::vector<LevelSketch>& levels, Profile profile,
                         std::unique_ptr<Backend> backend) {
  const auto real = EngineTest::AssetsPath();
  std::filesystem::create_directories(assets_.path() / "Scenes");
  // copy_file makes no parent folders, so Scenes has to exist by now.
  std::filesystem::copy_file(real / "Scenes" / "Game.json",
                             assets_.path() / "Scenes" / "Game.json");
  std::filesystem::copy_file(real / "settings.json", assets_.path() / "settings.json");
  // Without the recursive option only the files directly in the folder are copied, not its
  // subfolders.
  std::filesystem::copy(real / "Sounds", assets_.path() / "Sounds");
  std::filesystem::create_directories(assets_.path() / "Text");
  std::filesystem::copy(real / "Text", assets_.path() / "Text");
  // What the window draws the interface with, when the game runs in one.
  for (const char* folder : {"Fonts", "Images/UI"}) {
    // These folders are optional: one that the real assets lack is skipped.
    if (std::filesystem::is_directory(real / folder)) {
      std::filesystem::create_directories(assets_.path() / folder);
      std::filesystem::copy(real / folder, assets_.path() / folder,
                            std::filesystem::copy_options::recursive);
    }
  }
  if (profile == Profile::kReturningPlayer) {
    // Terms accepted and the tutorial done: nothing covers the play area.
    WriteFile(assets_.path() / "data" / "non",
              "{\n\t\"accept\" : {\n\t\t\"__type\" : \"bool\",\n\t\t\"value\" : true\n\t},"
              "\n\t\"guide\" : {\n\t\t\"__type\" : \"byte\",\n\t\t\"value\" : 5\n\t}\n}");
  }
  json list = json::array();
  for (const LevelSketch& level : levels) {
    list.push_back({{"name", level.name}});
    json file = LevelFile(level);
    // The sketch's own edit runs last, so it can override anything LevelFile wrote.
    if (level.edit) level.edit(file);
    WriteFile(assets_.path() / "Level" / (level.name + ".json"), file.dump(2));
  }
  WriteFile(assets_.path() / "LevelData" / "LevelDataA.json", json{{"levelList", list}}.dump(2));

  SessionOptions options;
  options.assetsPath = assets_.path();
  options.dataPath = assets_.path() / "data";
  options.seed = 7;
  session_ = backend ? std::make_unique<GameSession>(options, std::move(backend))
                     : std::make_unique<GameSession>(options);
  // The sink writes into this fixture's errors, which are declared before the session and so
  // outlive it.
  session_->engine().log().SetSink([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::kError) errors.emplace_back(message);
  });
}

// Both arguments of `edit` refer into one document, so changes to `manager` show in `file`. Adding
// to the components array may move its entries and leave `manager` dangling, so an edit must
// finish with `manager` before it does that.
void GameFixture::EditLevel(
    const std::string& name,
    const std::function<void(nlohmann::json& file, nlohmann::json& manager)>& edit) {
  const auto path = assets_.path() / "Level" / (name + ".json");
  json level = json::parse(std::ifstream(path));
  edit(level, level["components"][0]);
  WriteFile(path, level.dump(2));
}

void GameFixture::Press(Vec2 point) {
  session_->headless().QueueInput(InputFrame{point, true, {}, 0.0f, {}});
  Step();
}

void GameFixture::Release(Vec2 point) {
  session_->headless().QueueInput(InputFrame{point, false, {}, 0.0f, {}});
  Step();
}

// Two frames, down and then up at the same point, so the game sees the press and the release
// separately.
void GameFixture::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

GameObject& GameFixture::Stage() {
  GameObject* stage = engine().Find("Stage");
  if (stage == nullptr) throw std::logic_error("the game scene has no Stage");
  return *stage;
}

GameObject& GameFixture::TargetObject(const std::string& targetName) {
  LevelManager& level = *session_->game().currentLevel;
  // Entries can be empty references, so each is tested before its name is read; the first match
  // wins.
  for (const auto& target : level.findObjs) {
    if (target && target->name() == targetName) return *target;
  }
  throw std::logic_error("the current level has no target " + targetName);
}

Vec2 GameFixture::ScreenPointOf(const std::string& targetName) {
  // Projects the position the target has now, so a moving target must be asked for again after
  // further frames. The depth in z is dropped.
  const Vec3 point =
      Camera::main(engine())->WorldToScreenPoint(TargetObject(targetName).transform().position());
  return Vec2(point.x, point.y);
}

}  // namespace ts::testing
