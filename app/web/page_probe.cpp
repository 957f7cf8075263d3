/*
 * Takes a snapshot of the running game as JSON, reading the scene afresh on each call. ProbePage
 * walks the object trees for buttons and text fields, picks the covering buttons out of the first
 * list, then adds the state of the level, slider, timeline, next target and editor. One CssPixels
 * object, made at the start, converts the positions measured here. Some parts are left out when
 * their object is absent (camera, timeline, hint, clue panel, comfort), whereas "nextTarget" and
 * "editor" are then present as null, so a reader must allow for both.
 */
#include "app/web/page_probe.h"

#include <array>
#include <string>

#include "app/game_session.h"
#include "app/keyboard_shortcuts.h"
#include "app/target_probe.h"
#include "app/web/editor_probe.h"
#include "level/clue_display.h"
#include "level/game_manager.h"
#include "level/hint_ladder.h"
#include "level/level_data.h"
#include "level/level_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "profile/comfort.h"
#include "profile/player_setting.h"
#include "timeline/timeline_controller.h"

namespace ts {
namespace {

// The buttons that close whatever covers the play area, in the order a
// player would meet them.
constexpr std::array kCoverButtons{
    "Canvas/Guide/Step0",     "Canvas/Guide/Step1", "Canvas/Result/Next",    "Canvas/Ending/PlayOn",
    "Ads/Interstitial/Close", "Ads/Rewarded/Close", "Canvas/Comfort/Close", "Canvas/Settings/Close",
};

// Turns screen pixels, whose y grows upward from the bottom, into page positions. With a height of
// 1920 and a ratio of 2, the screen point (100, 1500) becomes x 50, y (1920 - 1500) / 2 = 210.
class CssPixels {
 public:
  // The height is read once, so an instance suits a single probe: after a resize it would flip
  // against the old height.
  CssPixels(Engine& engine, double pixelRatio)
      : height_(engine.backend().screenSize().height), ratio_(pixelRatio) {}

  nlohmann::json Point(Vec2 screen) const {
    return {{"x", screen.x / ratio_}, {"y", (height_ - screen.y) / ratio_}};
  }
  nlohmann::json Box(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Page boxes start at their top left corner, which on the screen is min.x with max.y.
    return {{"x", rect.min.x / ratio_},
            {"y", (height_ - rect.max.y) / ratio_},
            {"width", size.x / ratio_},
            {"height", size.y / ratio_}};
  }

 private:
  double height_;
  double ratio_;
};

// Uses the text component found on the button or below it; a button without one, such as a plain
// picture, gets an empty label.
std::string LabelOf(const GameObject& button) {
  const auto* text = button.GetComponentInChildren<Text>();
  return text != nullptr ? text->text : std::string();
}

// Depth first, a parent before its children, so the list follows scene order. An inactive object
// ends the descent, since nothing below it can be active in the hierarchy. A button that cannot be
// pressed now is left out, but its children are still visited. Every button listed must carry a
// RectTransform, which is read without a check.
void CollectButtons(Engine& engine, const Transform& at, const CssPixels& css,
                    nlohmann::json& out) {
  const GameObject& object = at.gameObject();
  if (!object.activeInHierarchy()) return;
  if (const auto* button = object.GetComponent<Button>(); button != nullptr) {
    if (CanPressNow(engine, *button)) {
      nlohmann::json entry = css.Box(object.GetComponent<RectTransform>()->screenRect());
      entry["path"] = object.path();
      entry["label"] = LabelOf(object);
      out.push_back(std::move(entry));
    }
  }
  for (int i = 0; i < at.childCount(); ++i) CollectButtons(engine, at.GetChild(i), css, out);
}

// The text fields shown, with what they hold and whether one has the keyboard.
void CollectFields(const Transform& at, const CssPixels& css, nlohmann::json& out) {
  const GameObject& object = at.gameObject();
  if (!object.activeInHierarchy()) return;
  if (const auto* field = object.GetComponent<InputField>(); field != nullptr) {
    nlohmann::json entry = css.Box(object.GetComponent<RectTransform>()->screenRect());
    entry["path"] = object.path();
    entry["text"] = field->text();
    entry["focused"] = field->isFocused();
    out.push_back(std::move(entry));
  }
  for (int i = 0; i < at.childCount(); ++i) CollectFields(at.GetChild(i), css, out);
}

// Mixes two views: "index" and "name" follow the profile's level number, while "found", "targets"
// and "playing" follow the game on the stage. The two can differ during a replay or a shared
// level.
nlohmann::json LevelState(GameSession& session, const GameManager& game) {
  const PlayerSetting& profile = session.profile();
  nlohmann::json level = {{"index", profile.levelNum},
                          {"found", game.stepIndex},
                          {"targets", game.stepCount},
                          {"complete", game.stepCount > 0 && game.stepIndex >= game.stepCount}};
  // The level on the stage, which a shared level makes another than the one reached.
  level["playing"] = game.currentLevel ? nlohmann::json(game.currentLevel->gameObject().name())
                                       : nlohmann::json(nullptr);
  // A completed level played again from the levels screen.
  level["replay"] = profile.replayLevel ? nlohmann::json(*profile.replayLevel) : nullptr;
  try {
    const auto catalogue = session.engine().resources().Load<LevelData>(LevelData::kPath);
    // An index past the end of the catalogue leaves "name" out altogether, unlike a failed load,
    // which sets it to null.
    if (profile.levelNum < catalogue->levelList.size()) {
      level["name"] = catalogue->levelList[profile.levelNum].name;
    }
  } catch (const std::exception&) {
    level["name"] = nullptr;  // the game has reported it already
  }
  return level;
}

// Null when no level is on the stage, when stepIndex has passed the last object to find, or when
// that object's reference is empty. Otherwise exactly one of "tap" and "why" says something: a tap
// point comes with an empty reason, and a null tap with the reason FindTapPoint gave.
nlohmann::json NextTarget(Engine& engine, const GameManager& game, const CssPixels& css) {
  if (!game.currentLevel || game.stepIndex >= game.currentLevel->findObjs.size()) return nullptr;
  const GameObject* target = game.currentLevel->findObjs[game.stepIndex].get();
  if (target == nullptr) return nullptr;
  std::string why;
  const std::optional<TapPoint> point = FindTapPoint(engine, *target, &why);
  return {{"path", target->path()},
          {"tap", point ? css.Point(point->screen) : nlohmann::json(nullptr)},
          {"why", point ? std::string() : why}};
}

}  // namespace

nlohmann::json ProbePage(GameSession& session, double pixelRatio) {
  Engine& engine = session.engine();
  const CssPixels css(engine, pixelRatio);
  const ScreenSize pixels = engine.backend().screenSize();
  nlohmann::json state = {
      {"frame", engine.time().frameCount()},
      {"canvas",
       {{"pixelWidth", pixels.width}, {"pixelHeight", pixels.height}, {"dpr", pixelRatio}}},
  };

  nlohmann::json buttons = nlohmann::json::array();
  for (const GameObject* root : engine.roots())
    CollectButtons(engine, root->transform(), css, buttons);
  nlohmann::json covers = nlohmann::json::array();
  for (const nlohmann::json& button : buttons) {
    for (const char* path : kCoverButtons) {
      // Both button["path"] and the moves below depend on order: the key was set when the entry
      // was made, as a const json needs, and the matches are copied here before the list is moved
      // into the state. The covers thus come out in scene order, not in that of kCoverButtons.
      if (button["path"] == path) covers.push_back(button);
    }
  }
  state["buttons"] = std::move(buttons);
  nlohmann::json fields = nlohmann::json::array();
  for (const GameObject* root : engine.roots()) CollectFields(root->transform(), css, fields);
  state["fields"] = std::move(fields);
  state["covers"] = std::move(covers);

  const GameObject* terms = session.profile().termsPanel();
  state["terms"] = terms != nullptr && terms->activeInHierarchy();
  // The notice that halts the game after a return from the background while offline.
  const GameObject* notice = engine.Find("NetworkNotice");
  // Being active is not enough for the notice to count as shown; its canvas must be enabled too. A
  // non-null canvas also implies a non-null notice, which the last test relies on.
  const Canvas* noticeCanvas = notice != nullptr ? notice->GetComponent<Canvas>() : nullptr;
  state["offlineNotice"] =
      noticeCanvas != nullptr && noticeCanvas->enabled() && notice->activeInHierarchy();
  state["timeScale"] = engine.time().timeScale();

  const GameManager& game = session.game();
  state["level"] = LevelState(session, game);
  if (const Camera* camera = Camera::main(engine)) {
    state["camera"] = {{"orthographicSize", camera->orthographicSize}};
  }
  const Slider& slider = session.timeSlider();
  nlohmann::json sliderState =
      css.Box(slider.gameObject().GetComponent<RectTransform>()->screenRect());
  sliderState["value"] = slider.value();
  state["slider"] = std::move(sliderState);
  if (game.currentLevel) {
    if (const auto* timeline =
            game.currentLevel->gameObject().GetComponentInChildren<TimelineController>()) {
      // The time falls back to 0.0 while the controller has no timeline attached; the duration is
      // the controller's own field and is reported either way.
      state["timeline"] = {{"duration", timeline->duration},
                           {"time", timeline->timeline ? timeline->timeline->time() : 0.0}};
    }
  }
  state["nextTarget"] = NextTarget(engine, game, css);
  state["editor"] = ProbeEditor(engine, pixelRatio);

  if (const auto* hint = engine.FindObjectOfType<HintLadder>()) {
    state["hint"] = {{"taken", hint->hintsTaken()},
                     {"timesLit", hint->timesLit()},
                     {"ringShown", hint->ringShown()}};
  }
  if (const auto* clue = game.gameObject().GetComponent<ClueDisplay>(); clue && clue->panel) {
    state["cluePanel"] = clue->panel->activeInHierarchy();
  }
  if (const Comfort* comfort = FindComfort(engine)) {
    state["comfort"] = {{"reduceMotion", comfort->reduceMotion},
                        {"strongMark", comfort->strongMark},
                        {"largerText", comfort->largerText},
                        {"vibrate", comfort->vibrate},
                        {"canVibrate", comfort->canVibrate()}};
  }
  return state;
}

}  // namespace ts
