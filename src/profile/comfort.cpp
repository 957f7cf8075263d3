#include "profile/comfort.h"

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/trace.h"
#include "profile/player_setting.h"
#include "profile/save_service.h"
#include "profile/system_comfort.h"

namespace ts {

void Comfort::Awake() {
  LoadOnce();
}

void Comfort::LoadOnce() {
  if (loaded_) return;
  loaded_ = true;
  reduceMotion = engine().Context<SystemComfort>().reducesMotion;
  const char* file = PlayerSetting::kPlainFile;
  std::optional<bool> storedMotion;
  std::optional<bool> storedMark;
  std::optional<bool> storedText;
  std::optional<bool> storedVibrate;
  try {
    SaveStore& store = SaveService::Of(engine());
    const auto read = [&store, file](const char* key, std::optional<bool>& into) {
      if (store.Contains(key, file)) into = store.Read<bool>(key, file);
    };
    read(kReduceMotionKey, storedMotion);
    read(kStrongMarkKey, storedMark);
    read(kLargerTextKey, storedText);
    read(kVibrateKey, storedVibrate);
  } catch (const SaveError& error) {
    // The profile load has set the file aside or held it and told the player;
    // the choices start from their defaults and nothing is written here.
    engine().log().Warning(std::string("the comfort choices start from their defaults: ") +
                           error.what());
    return;
  }
  if (storedMotion) reduceMotion = *storedMotion;
  strongMark = storedMark.value_or(false);
  largerText = storedText.value_or(false);
  vibrate = storedVibrate.value_or(false);
}

void Comfort::ToggleReduceMotion() {
  Toggle(reduceMotion, kReduceMotionKey);
}

void Comfort::ToggleStrongMark() {
  Toggle(strongMark, kStrongMarkKey);
}

void Comfort::ToggleLargerText() {
  Toggle(largerText, kLargerTextKey);
}

void Comfort::ToggleVibrate() {
  if (!canVibrate()) return;  // its toggle is hidden there
  Toggle(vibrate, kVibrateKey);
}

void Comfort::Toggle(bool& choice, const char* key) {
  choice = !choice;
  ++version_;
  const char* file = PlayerSetting::kPlainFile;
  try {
    SaveService::Of(engine()).Write(key, choice, file);
  } catch (const SaveError& error) {
    // The choice holds for this run; the player hears once that saving fails.
    if (auto* profile = engine().FindObjectOfType<PlayerSetting>()) {
      profile->ReportUnsaved(error.what());
    } else {
      engine().log().Warning(std::string("a comfort choice cannot be saved: ") + error.what());
    }
    Trace::Of(engine()).Emit("save failed", {{"file", file}, {"key", key}});
    return;
  }
  Trace::Of(engine()).Emit("save", {{"file", file}, {"key", key}, {"value", choice}});
}

bool Comfort::canVibrate() const {
  return static_cast<bool>(engine().Context<SystemComfort>().vibrate);
}

void Comfort::BuzzForFind() const {
  if (!vibrate) return;
  const auto& buzz = engine().Context<SystemComfort>().vibrate;
  if (buzz) buzz(kFindBuzzMilliseconds);
}

namespace {

// Found once: the answers ask at every find and hint, and a walk of a dense
// scene each time would cost.
struct FoundComfort {
  Ref<Comfort> comfort;
};

}  // namespace

Comfort* FindComfort(Engine& engine) {
  Ref<Comfort>& kept = engine.Context<FoundComfort>().comfort;
  if (Comfort* comfort = kept.get()) return comfort;
  Comfort* found = engine.FindObjectOfType<Comfort>();
  kept = found;
  if (found != nullptr) found->LoadOnce();  // asked for before it awoke
  return found;
}

bool ReducesMotion(Engine& engine) {
  const Comfort* comfort = FindComfort(engine);
  return comfort != nullptr && comfort->reduceMotion;
}

}  // namespace ts
