#include "level/build_level.h"

#include <stdexcept>

#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/engine.h"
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
  const std::uint16_t index = Required<PlayerSetting>(controller).levelNum;
  if (!levelData || index >= levelData->levelList.size()) {
    throw std::out_of_range("level " + std::to_string(index) + " is not in the catalogue (" +
                            std::to_string(levelData ? levelData->levelList.size() : 0) +
                            " entries)");
  }
  const std::string path = "Level/" + levelData->levelList[index].name;
  const std::shared_ptr<const Template> level = engine().resources().LoadTemplate(path);
  if (isRebuild) {
    Required<PlayerSetting>(controller).StartGuide();
    // After a build that failed there is no level to remove; the next build
    // must still be able to place one.
    Transform& levels = stage->transform();
    if (levels.childCount() > 0) engine().Destroy(levels.GetChild(0).gameObject());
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
