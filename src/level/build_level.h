// BuildLevel: the level loader on the game controller object. It reads the
// catalogue when it starts and builds the level PlayerSetting.levelNum names
// under the stage:
//   first build: the level exists when Start returns; SetGame one frame later
//   rebuild:     old level destroyed at once, new one made one frame later,
//                SetGame one frame after that
// A build started while another is under way waits for it to finish, so
// there is never more than one level under the stage.
//
// A level from outside the catalogue (a shared level) is built instead of
// the catalogue's while `sharedLevel` holds it; the profile's level number
// stays as it is.
//
// A stored level number past the catalogue's end (a save from an older or
// edited game) builds what the progression makes of it: in order, the last
// level; in random order, a fresh draw over the catalogue.
#pragma once

#include <cstdint>
#include <memory>

#include "level/level_data.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_template.h"

namespace ts {

class PlayerSetting;

class BuildLevel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "BuildLevel";

  Ref<GameObject> stage;
  std::shared_ptr<const LevelData> levelData;
  std::shared_ptr<const Template> sharedLevel;
  // A level made in the editor, built in place of the profile's while set:
  // it plays as any level plays, and its completion or skip leaves the
  // progression and the records as they were.
  std::shared_ptr<const Template> madeLevel;

  void Start() override;
  // A new build routine, not yet running: the caller starts it on a component.
  Routine BuildUp(bool isRebuild);
  bool isBuilding() const { return buildsRunning_ > 0; }
  bool isPlayingMadeLevel() const { return madeLevel != nullptr; }

  static void Reflect(TypeBuilder<BuildLevel>& type) { type.Field("stage", &BuildLevel::stage); }

 private:
  // The catalogue entry the profile's level number stands for; in random
  // order a number past the end is replaced by the draw.
  std::uint16_t LevelToBuild(PlayerSetting& profile);

  int buildsRunning_ = 0;
};

}  // namespace ts
