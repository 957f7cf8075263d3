/*
 * Drives a running game session with queued pointer input and judges the outcome by reading the
 * game's state. Time moves only through session steps, taken either by a press or release or by a
 * wait, so every limit is counted in frames. Play takes each level through the same path: wait
 * until it is built, clear the panels, find the targets in order with a slider sweep, print a JSON
 * line, then press on to the next level. A failure travels back as false, with its text in the
 * caller's error string.
 */
#include "app/autoplay_bot.h"

#include <nlohmann/json.hpp>

#include "ads/ads_overlay.h"
#include "ads/ads_service.h"
#include "app/target_probe.h"
#include "control/player_controller.h"
#include "level/ending_screen.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "profile/player_setting.h"

namespace ts {
namespace {

// Moments tried, as slider values: the one showing now first, then a sweep.
constexpr int kSweepSteps = 40;
// Limits for WaitFor, in session steps. A wait ends as soon as its condition holds, so a larger
// limit costs time only when something fails.
constexpr int kLevelBuildFrames = 10;
constexpr int kResultFrames = 240;
constexpr int kPanelFrames = 240;
constexpr int kAdvertisementFrames =
    60 * 60;  // the longest advertisement the settings allow and more

}  // namespace

// Each pointer state gets a step of its own, so a Tap takes two frames and a slider drag three.
void AutoplayBot::Press(Vec2 point) {
  session_.headless().QueueInput(InputFrame{point, true, {}, 0.0f, {}});
  session_.Step();
}

void AutoplayBot::Release(Vec2 point) {
  session_.headless().QueueInput(InputFrame{point, false, {}, 0.0f, {}});
  session_.Step();
}

void AutoplayBot::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

// Maps a value linearly onto the slider's screen rectangle, taking the range as 0 to 1 from left
// to right: with the left edge at 100 and a width of 400, 0.25 lies at x = 200. The press goes to
// the present value first, so that the move to the new one is a drag.
void AutoplayBot::DragSliderTo(float value) {
  Slider& slider = session_.timeSlider();
  const Rect area = slider.gameObject().GetComponent<RectTransform>()->screenRect();
  const float from = slider.value();
  const float y = area.center().y;
  auto at = [&](float v) { return Vec2(area.min.x + v * area.size().x, y); };
  Press(at(from));
  Press(at(value));  // still held: a drag
  Release(at(value));
}

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last step, so that the final frame's effect still counts. On success error is
// left as it was.
bool AutoplayBot::WaitFor(const char* what, int frames, const std::function<bool()>& done,
                          std::string& error) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    session_.Step();
  }
  if (done()) return true;
  error = std::string("timed out waiting for ") + what;
  return false;
}

bool AutoplayBot::FindTarget(int index, std::string& error) {
  GameManager& game = session_.game();
  LevelManager& level = *game.currentLevel;
  // An index beyond the list makes at() throw, while an empty entry in the list is reported
  // through error.
  GameObject* target = level.findObjs.at(static_cast<std::size_t>(index)).get();
  if (target == nullptr) {
    error = "target " + std::to_string(index) + " does not exist";
    return false;
  }
  std::string reason;
  BestReason best;
  // Attempt -1 leaves the slider alone; attempts 0 to 40 set it to attempt / 40, so 10 gives 0.25
  // and both ends are included. That makes 42 tries at most.
  for (int attempt = -1; attempt <= kSweepSteps; ++attempt) {
    if (attempt >= 0) DragSliderTo(static_cast<float>(attempt) / kSweepSteps);
    if (auto point = FindTapPoint(session_.engine(), *target, &reason)) {
      // A tap counts only when stepIndex moves. One that the game ignores is noted as a reason,
      // and the sweep goes on to another moment.
      const auto before = game.stepIndex;
      Tap(point->screen);
      if (game.stepIndex != before) return true;
      reason = "the tap did not count";
    }
    best.Note(reason);
  }
  reason = best.reason;
  error = "target " + std::to_string(index) + " '" + target->path() +
          "' cannot be tapped at any moment (" + reason + ")";
  return false;
}

Vec2 AutoplayBot::CentreOf(const GameObject& object) const {
  return object.GetComponent<RectTransform>()->screenRect().center();
}

bool AutoplayBot::DismissPanels(std::string& error) {
  PlayerSetting& profile = session_.profile();
  // First run: the terms, accepted with their button.
  if (GameObject* terms = profile.termsPanel(); terms != nullptr && terms->activeInHierarchy()) {
    GameObject* accept = nullptr;
    // Only direct children are looked at, and the last one named Accept is taken.
    for (int i = 0; i < terms->transform().childCount(); ++i) {
      GameObject& child = terms->transform().GetChild(i).gameObject();
      if (child.name() == "Accept") accept = &child;
    }
    if (accept == nullptr) {
      error = "the terms panel has no Accept button";
      return false;
    }
    Tap(CentreOf(*accept));
    // The profile is asked again on every test and must give null; the old terms pointer is not
    // used after the tap.
    if (!WaitFor(
            "the terms to close", kPanelFrames, [&] { return profile.termsPanel() == nullptr; },
            error)) {
      return false;
    }
  }
  // The tutorial: its step's button, once it takes presses.
  CanvasGroup* guide = profile.guidePanel();
  if (guide == nullptr || !guide->gameObject().activeInHierarchy()) return true;
  Button* button = nullptr;
  // Goes from the last child to the first and stops at an active one that has a Button; active
  // children without one are passed over.
  for (int i = guide->transform().childCount() - 1; i >= 0 && button == nullptr; --i) {
    GameObject& step = guide->transform().GetChild(i).gameObject();
    if (step.activeInHierarchy()) button = step.GetComponent<Button>();
  }
  // A guide that shows no button to press is left open and is not an error.
  if (button == nullptr) return true;
  if (!WaitFor(
          "the guide's button", kPanelFrames, [&] { return button->IsInteractable(); }, error)) {
    return false;
  }
  Tap(CentreOf(button->gameObject()));
  return WaitFor(
      "the guide to close", kPanelFrames, [&] { return !guide->gameObject().activeInHierarchy(); },
      error);
}

bool AutoplayBot::CloseAdvertisement(std::string& error) {
  auto* overlay = session_.engine().FindObjectOfType<AdsOverlay>();
  if (overlay == nullptr) return true;
  // A completion's interstitial is taken at once and shows a moment later.
  const AdsService& ads = AdsService::Of(session_.engine());
  // Passes at once when no advertisement is showing. Otherwise it holds back the panel checks
  // below, which would skip a panel that is not active yet.
  if (!WaitFor(
          "the advertisement to show", kAdvertisementFrames,
          [&] { return !ads.showing() || ads.onScreen(); }, error)) {
    return false;
  }
  for (const auto& [shownPanel, closeButton] :
       {std::pair(overlay->interstitial, overlay->interstitialClose),
        std::pair(overlay->rewarded, overlay->rewardedClose)}) {
    // Plain copies: lambdas below take them by reference, which structured
    // bindings do not allow on every compiler.
    const auto panel = shownPanel;
    const auto button = closeButton;
    if (!panel || !panel->activeInHierarchy()) continue;
    if (!button) {
      error = "the advertisement '" + panel->name() + "' has no close button";
      return false;
    }
    // The tap waits for both signs: a button that takes presses and a countdown that has run out.
    if (!WaitFor(
            "the advertisement's close button", kAdvertisementFrames,
            [&] { return button->IsInteractable() && overlay->remainingSeconds() <= 0.0f; },
            error)) {
      return false;
    }
    Tap(CentreOf(button->gameObject()));
    if (!WaitFor(
            "the advertisement to close", kPanelFrames, [&] { return !panel->activeInHierarchy(); },
            error)) {
      return false;
    }
  }
  return true;
}

bool AutoplayBot::Play(int levels, std::FILE* out, std::string& error) {
  Engine& engine = session_.engine();
  Ref<LevelManager> previous;
  for (int played = 0; played < levels; ++played) {
    GameManager& game = session_.game();
    // The comparison with previous keeps the bot from taking the level it has just finished for
    // the next one while that is still being built.
    if (!WaitFor(
            "the level to be built", kLevelBuildFrames,
            [&] {
              return game.currentLevel && !(game.currentLevel == previous) && game.isPlaying &&
                     session_.controller().isControl;
            },
            error)) {
      return false;
    }
    LevelManager& level = *game.currentLevel;
    previous = game.currentLevel;
    const auto levelIndex = session_.profile().levelNum;
    const std::string name = level.gameObject().name();
    // Read before the panels are dismissed, so the frames in the JSON line include the time spent
    // on them.
    const auto firstFrame = engine.time().frameCount();
    if (!DismissPanels(error)) return false;
    while (game.isPlaying && game.stepIndex < game.stepCount) {
      // A logged engine error fails the level even when the tap counted. FindTarget has then
      // written no text, and the general sentence stands in if error is empty.
      if (!FindTarget(game.stepIndex, error) || engine.log().errorCount() > 0) {
        error = "level " + std::to_string(levelIndex) + " '" + name +
                "': " + (error.empty() ? "the game reported an error" : error);
        return false;
      }
    }
    // The loop can also end because the steps ran out; a game that is still playing at that point
    // has not finished the level.
    if (game.isPlaying) {
      error = "level " + std::to_string(levelIndex) + " '" + name + "' did not complete";
      return false;
    }
    int stars = 0;
    for (const auto& star : game.stars) stars += star && star->activeSelf() ? 1 : 0;
    const nlohmann::ordered_json line{
        {"level", levelIndex},         {"name", name},
        {"targets", game.stepCount},   {"frames", engine.time().frameCount() - firstFrame},
        {"record", game.record->text}, {"stars", stars}};
    std::fprintf(out, "%s\n", line.dump().c_str());
    // Flushed per level, so that a reader of the stream sees each line as its level ends.
    std::fflush(out);

    if (played + 1 == levels) break;  // nothing more to play on to
    if (!CloseAdvertisement(error)) return false;
    // The result panel's button plays on once the panel takes presses.
    auto* group = game.result->GetComponent<CanvasGroup>();
    if (!WaitFor(
            "the result panel", kResultFrames, [&] { return group->interactable; }, error)) {
      return false;
    }
    Button* next = game.result->GetComponentInChildren<Button>();
    if (next == nullptr) {
      error = "the result panel has no button";
      return false;
    }
    Tap(next->gameObject().GetComponent<RectTransform>()->screenRect().center());
    if (!PlayOnFromTheEnding(error)) return false;
  }
  return true;
}

bool AutoplayBot::PlayOnFromTheEnding(std::string& error) {
  auto* ending = session_.engine().FindObjectOfType<EndingScreen>();
  // No closing screen, or one that is not shown, is the usual case between two levels and counts
  // as success.
  if (ending == nullptr || !ending->shown()) return true;
  Button* button = ending->panel->GetComponentInChildren<Button>();
  if (button == nullptr) {
    error = "the closing screen has no button";
    return false;
  }
  if (!WaitFor(
          "the closing screen's button", kPanelFrames, [&] { return button->IsInteractable(); },
          error)) {
    return false;
  }
  Tap(CentreOf(button->gameObject()));
  return WaitFor(
      "the closing screen to close", kPanelFrames, [&] { return !ending->shown(); }, error);
}

}  // namespace ts
