#include "level/build_level.h"

#include <algorithm>
#include <stdexcept>

#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "profile/player_setting.h"

namespace ts {
namespace {

template <class T>
T& Required(const GameObject& object) {
  T* found = object.GetComponent<T>();
  if (found == nullptr) {
    throw std::runtime_error("'" + object.path() + "' has no " + std::string(TypeOf<T>().name));
  }
  return *found;
}

// Counts a build as running for as long as its routine lives, however it ends.
class RunningBuild {
 public:
  RunningBuild(Ref<BuildLevel> loader, int& counter) : loader_(loader), counter_(&counter) {
    ++*counter_;
  }
  ~RunningBuild() {
    if (loader_) --*counter_;
  }
  RunningBuild(const RunningBuild&) = delete;
  RunningBuild& operator=(const RunningBuild&) = delete;

 private:
  Ref<BuildLevel> loader_;
  int* counter_;
};

}  // namespace

void BuildLevel::Start() {
  levelData = engine().resources().Load<LevelData>(LevelData::kPath);
  StartRoutine(BuildUp(false));
}

std::uint16_t BuildLevel::LevelToBuild(PlayerSetting& profile) {
  if (!levelData) throw std::logic_error("the level catalogue was not loaded");
  const std::size_t count = levelData->levelList.size();
  if (count == 0) throw std::out_of_range("the level catalogue has no levels");
  // Indices are 16-bit: entries past that could never be named.
  const auto last = static_cast<std::uint16_t>(std::min<std::size_t>(count, 65536) - 1);
  if (profile.replayLevel && *profile.replayLevel <= last) return *profile.replayLevel;
  profile.replayLevel.reset();
  if (profile.levelNum <= last) return profile.levelNum;
  // In order: played as the last level. The number stays as stored, so the
  // next SaveLevel treats it as the end of the ordered levels and switches to
  // random order.
  if (!profile.isRandom) return last;
  // Random order: a fresh draw stands as the level being played, so that a
  // restart builds it again and the next draw leaves it. The save file keeps
  // the old number until SaveLevel writes the next one.
  profile.levelNum = static_cast<std::uint16_t>(Random::Of(engine()).Range(0, last + 1));
  return profile.levelNum;
}

Routine BuildLevel::BuildUp(bool isRebuild) {
  const Ref<BuildLevel> self(this);
  while (buildsRunning_ > 0) {
    co_await WaitForNextFrame{};
    if (!self) co_return;
  }
  const RunningBuild running(self, buildsRunning_);

  // Step 1: the level the profile names, its template, and on a rebuild the
  // old level's removal.
  GameObject& controller = gameObject();
  // A shared level, else one tried from the editor, else the profile's.
  std::shared_ptr<const Template> level = sharedLevel ? sharedLevel : madeLevel;
  std::string path = level ? level->source() : std::string();
  if (!level) {
    const std::uint16_t index = LevelToBuild(Required<PlayerSetting>(controller));
    path = "Level/" + levelData->levelList[index].name;
    level = engine().resources().LoadTemplate(path);
  }
  if (isRebuild) {
    Required<PlayerSetting>(controller).StartGuide();
    // A failed earlier build leaves the stage empty: there is nothing to remove.
    if (Transform& onStage = stage->transform(); onStage.childCount() > 0) {
      engine().Destroy(onStage.GetChild(0).gameObject());
    }
    Required<PlayerController>(controller).Initialized();
    co_await WaitForNextFrame{};
    if (!self) co_return;
  }

  // Step 2: the new level, always at the origin.
  GameObject& instance =
      engine().Instantiate(*level, Vec3(0.0f), kIdentityRotation, &stage->transform());
  auto* manager = instance.GetComponent<LevelManager>();
  if (manager == nullptr) throw std::runtime_error(path + ": the root has no LevelManager");
  const Ref<LevelManager> levelManager(manager);
  co_await WaitForNextFrame{};
  if (!self) co_return;

  // Step 3: hand it over.
  Required<GameManager>(controller).SetGame(*levelManager);
}

}  // namespace ts
