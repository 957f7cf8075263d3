/*
 * Ties a backend, an engine and the game scene into one playable session. The constructor readies
 * the engine before the scene loads: component types, hooks, seed and trace come first, and Start
 * then loads the scene. Step, RebuildInto and JumpToLevel all advance through StepSeconds, so the
 * before-frame hook runs ahead of their frames too. The accessors look up the controller's
 * components afresh on each call and throw when the scene lacks them.
 */
#include "app/game_session.h"

#include <cstdio>
#include <stdexcept>

#include "ads/ads_manager.h"
#include "ads/ads_overlay.h"
#include "ads/ads_service.h"
#include "answers/answer_components.h"
#include "app/keyboard_shortcuts.h"
#include "app/level_choice.h"
#include "app/made_level_reach.h"
#include "app/mute_label.h"
#include "app/version_label.h"
#include "audio/audio_manager.h"
#include "comfort/comfort_components.h"
#include "control/control_components.h"
#include "control/player_controller.h"
#include "editor/level_editor.h"
#include "frame/application_background_observer.h"
#include "frame/frame_components.h"
#include "level/game_manager.h"
#include "level/guide_coach.h"
#include "level/level_components.h"
#include "level/level_data.h"
#include "level/level_manager.h"
#include "locale/locale_components.h"
#include "pictures/target_pictures.h"
#include "platform/audio/audio_source.h"
#include "platform/platform_components.h"
#include "platform/random.h"
#include "platform/scene_components.h"
#include "platform/trace.h"
#include "platform/ui/event_system.h"
#include "pool/pool.h"
#include "profile/player_setting.h"
#include "profile/save_notice.h"
#include "profile/save_service.h"
#include "timeline/time_marks.h"
#include "timeline/timeline_controller.h"

namespace ts {

// The constructor calls this before a scene can load, so a new component type that a scene names
// needs its registration here or in one of the group functions.
void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterPlatformComponents(registry);
  RegisterSceneComponents(registry);
  RegisterUiComponents(registry);
  RegisterFrameComponents(registry);
  RegisterLevelComponents(registry);
  RegisterAnswerComponents(registry);
  RegisterComfortComponents(registry);
  RegisterEditorComponents(registry);
  RegisterControlComponents(registry);
  RegisterTimelineComponents(registry);
  registry.Register<TimeMarks>();
  registry.Register<GuideCoach>();
  registry.Register<PlayerSetting>();
  registry.Register<SettingsManager>();
  registry.Register<SaveNotice>();
  registry.Register<AdsManager>();
  registry.Register<AdsOverlay>();
  registry.Register<AudioManager>();
  registry.Register<AudioSource>();
  RegisterPoolComponents(registry);
  RegisterLocaleComponents(registry);
  registry.Register<KeyboardShortcuts>();
  registry.Register<MuteLabel>();
  registry.Register<VersionLabel>();
  registry.Register<TargetPictures>();
}

// Takes ownership of the backend. The engine is built on a reference to it, and as engine_ is
// declared after backend_ it is destroyed first. headless_ stays null here; the one-argument
// constructor sets it after delegating to this one.
GameSession::GameSession(const SessionOptions& options, std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)) {
  if (backend_ == nullptr) {
    throw std::invalid_argument("a game session was given no backend");
  }
  EngineConfig config;
  config.assetsPath = options.assetsPath;
  config.persistentDataPath = options.dataPath;
  engine_ = std::make_unique<Engine>(*backend_, std::move(config));
  RegisterGameComponents(engine_->registry());
  InstallMadeLevelReach(*engine_);  // the editor's check of the levels players make
  engine_->AddStartupHook(&ApplicationBackgroundObserver::Initialize);
  if (options.seed) Random::Of(*engine_).Seed(*options.seed);
  if (options.trace) {
    Trace::Of(*engine_).SetSink(
        [](const nlohmann::json& event) { std::fprintf(stderr, "%s\n", event.dump().c_str()); });
  }
  // With kSettings neither line applies and no fill is forced.
  if (options.adsFill == AdsFillOption::kNone) AdsService::Of(*engine_).ForceFill(AdsFill::kNone);
  if (options.adsFill == AdsFillOption::kFull) AdsService::Of(*engine_).ForceFill(AdsFill::kFull);
  EventSystem::Of(*engine_);  // the UI takes the pointer from the first frame on
}

void GameSession::Start() {
  const auto scene = engine_->resources().LoadTemplate(kGameScene);
  engine_->LoadScene(*scene);
}

void GameSession::WriteReturningProfile() {
  SaveStore& store = SaveService::Of(*engine_);
  store.Write("accept", true, PlayerSetting::kPlainFile);
  store.Write("guide", std::uint8_t{5}, PlayerSetting::kPlainFile);
}

void GameSession::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepSeconds(kFrameSeconds);
}

void GameSession::StepSeconds(float seconds) {
  // Calling an empty std::function throws std::bad_function_call, hence the test.
  if (beforeFrame_) beforeFrame_(engine_->time().frameCount());
  engine_->Frame(seconds);
}

// Sets the level number before the restart, then compares the log's error count with the one taken
// at the start. An error logged in between gives null even when a level stands: going from 2
// errors to 3 returns null, while staying at 2 returns the current level.
LevelManager* GameSession::RebuildInto(std::uint16_t index) {
  const int errorsBefore = engine_->log().errorCount();
  profile().levelNum = index;
  game().LevelRestart();
  Step(3);
  LevelManager* level = game().currentLevel.get();
  return engine_->log().errorCount() > errorsBefore ? nullptr : level;
}

void GameSession::JumpToLevel(const std::string& choice) {
  Step(3);
  const auto catalogue = engine_->resources().Load<LevelData>(LevelData::kPath);
  const auto chosen = ChooseLevel(*catalogue, choice);
  // ChooseLevel gives either a message or a catalogue index. The message becomes a
  // CommandLineError, which RunGame turns into exit status 2; the failed build below ends in
  // status 1.
  if (const auto* message = std::get_if<std::string>(&chosen)) throw CommandLineError(*message);
  if (RebuildInto(std::get<std::uint16_t>(chosen)) == nullptr) {
    throw std::runtime_error("level " + choice + " could not be built (see the errors above)");
  }
}

HeadlessBackend& GameSession::headless() {
  // A headless backend handed in by the caller is refused too, as headless_ is set only when the
  // session made its own.
  if (headless_ == nullptr) {
    throw std::logic_error("this game runs on the " + std::string(backend_->name()) +
                           " backend, not the headless one");
  }
  return *headless_;
}

namespace {

// Searches by name on every call and keeps no pointer between calls. A missing object and a
// missing component end in the same exception, which names T.
template <class T>
T& ControllerComponent(Engine& engine) {
  GameObject* controller = engine.Find("GameController");
  T* component = controller != nullptr ? controller->GetComponent<T>() : nullptr;
  if (component == nullptr) {
    throw std::runtime_error("the game scene has no GameController with a " +
                             std::string(TypeOf<T>().name));
  }
  return *component;
}

}  // namespace

GameManager& GameSession::game() const {
  return ControllerComponent<GameManager>(*engine_);
}

PlayerController& GameSession::controller() const {
  return ControllerComponent<PlayerController>(*engine_);
}

PlayerSetting& GameSession::profile() const {
  return ControllerComponent<PlayerSetting>(*engine_);
}

// The slider is a field of the player controller, so this needs the loaded scene as the other
// accessors do.
Slider& GameSession::timeSlider() const {
  return *controller().slider;
}

}  // namespace ts
