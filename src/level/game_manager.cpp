#include "level/game_manager.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "ads/ads_manager.h"
#include "ads/ads_service.h"
#include "audio/audio_manager.h"
#include "control/player_controller.h"
#include "level/build_level.h"
#include "level/level_fault.h"
#include "level/level_manager.h"
#include "level/marker_manager.h"
#include "locale/localized_text.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/outline.h"
#include "platform/trace.h"
#include "platform/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "profile/player_setting.h"

namespace ts {
namespace {

constexpr float kResultFadeSeconds = 0.6f;
constexpr float kResultInteractableAfter = 1.2f;

// A component this object must carry; its absence is a fault of the scene.
template <class T>
T& Sibling(const GameObject& object) {
  T* found = object.GetComponent<T>();
  if (found == nullptr) {
    throw std::runtime_error("'" + object.path() + "' has no " + std::string(TypeOf<T>().name));
  }
  return *found;
}

template <class T>
T& Sibling(const Component& self) {
  return Sibling<T>(self.gameObject());
}

}  // namespace

std::string GameManager::FormatRecord(float seconds) {
  // Whole seconds first, so that 59.7 s reads 01:00 and never 00:60.
  const long total = std::lround(std::max(seconds, 0.0f));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
  return text;
}

void GameManager::Update() {
  // A rebuild's old level is gone at once and the new one counts from its
  // hand-over; the game's time stands still while the game is halted.
  if (isPlaying && currentLevel != nullptr && !isPlayCovered()) {
    elapsedTime += engine().time().deltaTime();
  }
}

bool GameManager::isPlayCovered() const {
  if (AdsService::Of(engine()).showing()) return true;
  for (const Ref<GameObject>& cover : covers) {
    // An accepted terms panel or a finished guide is destroyed: it covers nothing.
    if (const GameObject* panel = cover.get(); panel != nullptr && panel->activeInHierarchy()) {
      return true;
    }
  }
  return false;
}

void GameManager::SetGame(LevelManager& level) {
  currentLevel = &level;
  const std::uint16_t levelNum = Sibling<PlayerSetting>(*this).levelNum;
  const std::optional<std::string> fault = WhyUnwinnable(level);
  // A level that cannot be won is set up with nothing to find: the camera,
  // the light and input still work, so restart and skip take the player on.
  stepCount = fault ? 0 : static_cast<std::uint8_t>(level.samples.size());
  ShowText(*step, "step", {"0", std::to_string(stepCount)}, "STEP 0/" + std::to_string(stepCount));
  sample->sprite = stepIndex < stepCount ? level.samples[stepIndex] : ImageRef{};
  level.SetLevel(Sibling<PlayerController>(*this));
  if (fault) {
    throw LevelFault("level " + std::to_string(levelNum) + " '" + level.gameObject().name() +
                     "' cannot be won: it " + *fault);
  }
  Trace::Of(engine()).Emit("level built", {{"level", levelNum},
                                           {"name", level.gameObject().name()},
                                           {"targets", stepCount}});
  events.levelReady.Raise(engine().log());
}

void GameManager::CheckRemain(GameObject& target, Vec3 position) {
  // Between a rebuild's destroy and its hand-over there is no level, and a
  // level that cannot be won has nothing to find.
  if (!currentLevel || stepIndex >= stepCount) return;
  LevelManager& level = *currentLevel;
  if (level.findObjs[stepIndex] != &target) {  // not the target now sought
    NoteMissedTap(position);
    return;
  }
  stepIndex = static_cast<std::uint8_t>(stepIndex + 1);
  ShowText(*step, "step", {std::to_string(stepIndex), std::to_string(stepCount)},
           "STEP " + std::to_string(stepIndex) + "/" + std::to_string(stepCount));
  Trace::Of(engine()).Emit("target found", {{"level", Sibling<PlayerSetting>(*this).levelNum},
                                            {"step", stepIndex},
                                            {"object", target.path()}});
  FxCorrect(position);
  Sibling<Outline>(target).SetEnabled(true);  // marks the target as found
  if (auto* marker = target.GetComponent<MarkerManager>()) marker->isFound = true;
  Sibling<Collider>(target).SetEnabled(false);  // later taps pass through it
  if (stepIndex == stepCount) {
    CompleteLevel();
  } else {
    sample->sprite = level.samples[stepIndex];
  }
  events.targetFound.Raise(engine().log(), stepIndex, position);
  if (stepIndex == stepCount) events.levelCompleted.Raise(engine().log());
}

void GameManager::NoteMissedTap(Vec3 position) {
  if (!isPlaying) return;
  events.tapMissed.Raise(engine().log(), position);
}

void GameManager::FxCorrect(Vec3 position) {
  AM->PlaySERemain();
  if (correct->isPlaying()) correct->Stop();
  correct->transform().SetPosition(position);
  correct->Play();
}

void GameManager::CompleteLevel() {
  Sibling<AdsManager>(*this).InterAd();
  AM->PlaySE01(kSe01Completion);
  Sibling<PlayerController>(*this).isControl = false;
  isPlaying = false;
  const float t = elapsedTime;
  record->text = FormatRecord(t);
  int starsShown = 3;
  if (t > 60.0f) {
    stars.at(1)->SetActive(false);
    starsShown = 2;
  }
  if (t > 120.0f) {
    stars.at(0)->SetActive(false);
    starsShown = 1;
  }
  PlayerSetting& profile = Sibling<PlayerSetting>(*this);
  const auto completedLevel = profile.replayLevel.value_or(profile.levelNum);
  BuildLevel& loader = Sibling<BuildLevel>(*this);
  if (loader.sharedLevel) {
    // A shared level's record and stars are the session's: the profile keeps
    // its levels' records and progression as they were, and Next goes on
    // with the level the player had reached.
    loader.sharedLevel.reset();
  } else if (loader.isPlayingMadeLevel()) {
    // A level tried from the editor is no level of the catalogue: it keeps
    // no record and moves nothing on.
  } else {
    profile.SaveRecord(completedLevel, t);
    // A level played again from the levels screen leaves the progression as
    // it was: Next goes on with the level the player had reached.
    if (profile.replayLevel) {
      profile.replayLevel.reset();
    } else {
      profile.SaveLevel();
    }
  }
  ShowResult(true);
  Trace::Of(engine()).Emit(
      "level completed",
      {{"level", completedLevel}, {"record", record->text}, {"stars", starsShown}});
}

void GameManager::ShowResult(bool show) {
  CanvasGroup& group = *result->GetComponent<CanvasGroup>();
  if (show) {
    result->SetActive(true);
    console->SetActive(false);
    FadeAlpha(group, 1.0f, kResultFadeSeconds);  // on the game clock
    const Ref<CanvasGroup> groupRef(group);
    Tweens::Of(engine()).DelayedCall(
        kResultInteractableAfter,
        [groupRef] {
          if (CanvasGroup* panel = groupRef.get()) panel->interactable = true;
        },
        true);
  } else {
    result->SetActive(false);
    console->SetActive(true);
    group.alpha = 0.0f;
    group.interactable = false;
  }
}

void GameManager::RebuildLevel() {
  engine().resources().UnloadUnusedAssets();
  if (correct->isPlaying()) correct->Stop();
  if (check->isPlaying()) check->Stop();
  if (!isPlaying) {
    ShowResult(false);
    isPlaying = true;
  }
  elapsedTime = 0.0f;
  stepIndex = 0;
  // A slow completion hid stars; the next result starts with all of them.
  for (const Ref<GameObject>& star : stars) {
    if (star) star->SetActive(true);
  }
  if (skip->activeSelf()) skip->SetActive(false);
  Trace::Of(engine()).Emit("rebuild started", {{"level", Sibling<PlayerSetting>(*this).levelNum}});
  StartRoutine(Sibling<BuildLevel>(*this).BuildUp(true));
}

void GameManager::LevelSkip() {
  AM->PlaySE01(kSe01Skip);
  skip->SetActive(false);
  PlayerSetting& profile = Sibling<PlayerSetting>(*this);
  if (BuildLevel& loader = Sibling<BuildLevel>(*this); loader.sharedLevel) {
    loader.sharedLevel.reset();  // back to the level reached, which stays as it was
  } else if (loader.isPlayingMadeLevel()) {
    // Skipping a level tried from the editor leaves the player where they were.
  } else if (profile.replayLevel) {
    profile.replayLevel.reset();  // back to the level reached, which stays as it was
  } else {
    profile.SaveLevel();
  }
  RebuildLevel();
}

void GameManager::Replay(std::uint16_t level) {
  PlayerSetting& profile = Sibling<PlayerSetting>(*this);
  if (!profile.HasReached(level)) return;
  Sibling<BuildLevel>(*this).sharedLevel.reset();
  if (level == profile.levelNum) {
    profile.replayLevel.reset();
  } else {
    profile.replayLevel = level;
  }
  AM->PlaySE01(kSe01Restart);
  RebuildLevel();
}

void GameManager::LevelRestart() {
  AM->PlaySE01(kSe01Restart);
  RebuildLevel();
}

}  // namespace ts
