// GameManager: the hub of level play on the game controller object. It takes
// each new level from the loader, checks the player's taps against the
// level's targets in order, moves the step counter and the target picture on,
// completes the level (record, stars, result panel) and rebuilds for restart,
// skip and the next level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "level/play_events.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/particle_effect.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class LevelManager;

class GameManager final : public Component {
 public:
  static constexpr std::string_view kTypeName = "GameManager";

  Ref<GameObject> skip;
  Ref<GameObject> console;
  Ref<GameObject> result;
  std::vector<Ref<GameObject>> stars;
  Ref<Text> record;
  Ref<Text> step;
  bool isPlaying = true;
  float elapsedTime = 0.0f;
  Ref<ParticleEffect> correct;
  Ref<ParticleEffect> check;
  std::uint8_t stepCount = 0;
  std::uint8_t stepIndex = 0;
  Ref<Image> sample;
  Ref<LevelManager> currentLevel;
  Ref<AudioManager> AM;
  // Panels that take the screen from play while they are shown (the terms,
  // the guide, the settings screen): the record does not count that time.
  std::vector<Ref<GameObject>> covers;
  PlayEvents events;  // for the interface's answers to play (play_events.h)

  // Hands the level over and sets it up. A level that cannot be won (see
  // level_fault.h) is set up with nothing to find, and then LevelFault names it.
  void SetGame(LevelManager& level);
  void CheckRemain(GameObject& target, Vec3 position);
  void FxCorrect(Vec3 position);
  // A tap on the scene that found nothing (no target, or not the one sought):
  // the game's progress is unchanged, the interface answers it.
  void NoteMissedTap(Vec3 position);
  void LevelSkip();
  void LevelRestart();
  // Plays a level the player has reached (levels screen): one completed
  // before is played again without moving the progression on.
  void Replay(std::uint16_t level);

  // The record counts the time in which the player can play the level: after
  // its hand-over, before its completion, while nothing covers it.
  void Update() override;
  // True while one of `covers` is shown or an advertisement is.
  bool isPlayCovered() const;

  // "mm:ss" of a time in seconds, rounded to the nearest whole second.
  static std::string FormatRecord(float seconds);

  static void Reflect(TypeBuilder<GameManager>& type) {
    type.Field("skip", &GameManager::skip)
        .Field("console", &GameManager::console)
        .Field("result", &GameManager::result)
        .Field("stars", &GameManager::stars)
        .Field("record", &GameManager::record)
        .Field("step", &GameManager::step)
        .Field("correct", &GameManager::correct)
        .Field("check", &GameManager::check)
        .Field("sample", &GameManager::sample)
        .Field("AM", &GameManager::AM)
        .Field("covers", &GameManager::covers)
        .Operation("LevelSkip", &GameManager::LevelSkip)
        .Operation("LevelRestart", &GameManager::LevelRestart);
  }

 private:
  void CompleteLevel();
  void ShowResult(bool show);
  void RebuildLevel();
};

}  // namespace ts
