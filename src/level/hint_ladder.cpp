/*
 * Turns button presses into step-by-step help for the target at the game's current step. A press
 * looks the target up, shows the answer that next_ points at, then counts it and starts the
 * cooldown that blocks further presses. Each frame the timers run down and the label follows them,
 * and late in the frame a lit ring is placed afresh. The game's level and target events clear
 * everything shown, so help never carries over to another target.
 */
#include "level/hint_ladder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/target_on_screen.h"
#include "locale/localized_text.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/timeline_player.h"
#include "platform/ui/canvas.h"
#include "profile/comfort.h"

namespace ts {

// Rounding up keeps 0:00 for when no time is left: 0.2 s reads 0:01, and 75.5 s becomes 76 and
// reads 1:16.
std::string HintLadder::FormatCooldown(float seconds) {
  const long total = std::lround(std::ceil(std::max(seconds, 0.0f)));
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
  return text;
}

void HintLadder::Awake() {
  if (!game) return;
  // The listeners hold a Ref, not a bare pointer, so an event raised after this component is
  // destroyed finds null and does nothing.
  const Ref<HintLadder> self(this);
  // A new level (every rebuild) counts its own hints.
  game->events.levelReady.Listen("HintLadder", [self] {
    if (HintLadder* ladder = self.get()) {
      ladder->taken_ = 0;
      ladder->ShowCount();
      ladder->Drop();
    }
  });
  // GameManager raises this after moving stepIndex on, so the ladder restarts for the next target.
  // The count stays, as the result panel shows it.
  game->events.targetFound.Listen("HintLadder", [self](std::uint8_t, Vec3) {
    if (HintLadder* ladder = self.get()) ladder->Drop();
  });
  ShowCount();
  ShowLabel();
}

void HintLadder::Update() {
  const float delta = engine().time().deltaTime();
  cooldown_ = std::max(0.0f, cooldown_ - delta);
  notice_ = std::max(0.0f, notice_ - delta);
  ShowLabel();
}

void HintLadder::LateUpdate() {
  // A failed placement hides the ring but leaves ringOn_ set, so the ring returns when the target
  // is on screen again.
  if (ringOn_) PlaceRing();
}

GameObject* HintLadder::Sought() const {
  if (!game || !game->isPlaying || !game->currentLevel) return nullptr;
  const LevelManager& level = *game->currentLevel;
  // stepCount is 0 for a level that cannot be won even if findObjs has entries; the second test
  // guards the index itself.
  if (game->stepIndex >= game->stepCount || game->stepIndex >= level.findObjs.size()) {
    return nullptr;
  }
  return level.findObjs[game->stepIndex].get();
}

// Needs a current level, which Press ensures by calling Sought first.
std::vector<Vec2> HintLadder::SoughtStretches() const {
  const LevelManager& level = *game->currentLevel;
  const auto* timeline = level.gameObject().GetComponent<TimelinePlayer>();
  const double duration = timeline != nullptr ? timeline->duration() : 0.0;
  if (game->stepIndex >= level.findTimes.size() || !(duration > 0.0)) return {};
  std::vector<Vec2> parts;
  for (const Vec2& stretch : level.findTimes[game->stepIndex]) {
    // On a 10 s timeline a stretch of 4 to 6 s gives 0.4 to 0.6. One of 12 to 15 s clamps to 1 and
    // 1, and is dropped below as empty.
    const auto part = [duration](float seconds) {
      return std::clamp(static_cast<float>(seconds / duration), 0.0f, 1.0f);
    };
    const Vec2 lit(part(stretch.x), part(stretch.y));
    if (lit.y > lit.x) parts.push_back(lit);
  }
  return parts;
}

void HintLadder::Press() {
  GameObject* target = Sought();
  // The null test comes first because a null target may mean there is no game to ask.
  if (target == nullptr || cooldown_ > 0.0f || game->isPlayCovered()) return;
  auto* controller = game->gameObject().GetComponent<PlayerController>();
  if (controller == nullptr || controller->isGliding()) return;
  if (next_ == Step::kWhen) {
    const std::vector<Vec2> stretches = SoughtStretches();
    if (!stretches.empty()) {
      LightTimes(stretches);
      next_ = Step::kWhere;
      return Taken();
    }
    // The same press carries on to the ring, so no press is spent on an empty answer.
    next_ = Step::kWhere;  // nothing written to light: on to where
  }
  // Where and there answer only for a target the player could see now.
  const bool wasOn = ringOn_;
  ringOn_ = true;
  if (!PlaceRing()) {
    // A refused press leaves next_, the count and the cooldown alone, so the player can try again
    // at once. A ring lit by an earlier hint keeps following.
    ringOn_ = wasOn;
    notice_ = noticeSeconds;
    ShowLabel();
    return;
  }
  if (next_ == Step::kThere) {
    // With less motion asked for, the camera is there at once.
    controller->GlideTo(TargetMiddle(*target), ReducesMotion(engine()) ? 0.0f : glideSeconds);
  }
  next_ = Step::kThere;
  Taken();
}

void HintLadder::Taken() {
  ++taken_;
  cooldown_ = cooldownSeconds;
  // The notice outranks the countdown in ShowLabel, so it must end here for the countdown to show.
  notice_ = 0.0f;
  ShowCount();
  ShowLabel();
}

void HintLadder::Drop() {
  next_ = Step::kWhen;
  cooldown_ = 0.0f;
  notice_ = 0.0f;
  ringOn_ = false;
  if (ring) ring->gameObject().SetActive(false);
  ClearTimes();
  ShowLabel();
}

void HintLadder::LightTimes(const std::vector<Vec2>& stretches) {
  ClearTimes();
  if (!times || !timeBar) return;
  for (const Vec2& stretch : stretches) {
    GameObject& bar = engine().Instantiate(*timeBar, &times->transform());
    bar.SetName("Lit");
    auto& rect = *bar.GetComponent<RectTransform>();
    // The anchors alone set the width: with zero sizeDelta, 0.4 to 0.6 fills the middle fifth of
    // the track.
    rect.anchorMin = Vec2(stretch.x, 0.0f);
    rect.anchorMax = Vec2(stretch.y, 1.0f);
    rect.pivot = Vec2(0.5f);
    rect.anchoredPosition = Vec2(0.0f);
    rect.sizeDelta = Vec2(0.0f);
    bar.SetActive(true);
    bars_.emplace_back(&bar);
  }
}

void HintLadder::ClearTimes() {
  for (const Ref<GameObject>& bar : bars_) {
    if (bar) engine().Destroy(*bar);
  }
  bars_.clear();
}

bool HintLadder::PlaceRing() {
  if (!ring) return false;
  GameObject& shown = ring->gameObject();
  const Transform* parent = ring->transform().parent();
  const auto* area =
      parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  const Canvas* canvas = CanvasOf(shown);
  GameObject* target = Sought();
  const Camera* camera = Camera::main(engine());
  if (target == nullptr || camera == nullptr || area == nullptr || canvas == nullptr ||
      !(canvas->scaleFactor() > 0.0f)) {
    shown.SetActive(false);
    return false;
  }
  const std::optional<Rect> region = TargetOnScreen(*target, *camera, engine().screenSize());
  if (!region) {
    shown.SetActive(false);
    return false;
  }
  // The ring is a circle round the region, measured in canvas units from its
  // parent's bottom left corner.
  const float scale = canvas->scaleFactor();
  const Rect& seen = *region;
  const Vec2 size = seen.size() / scale;
  // With the default margin of 36, a region 100 units wide and less high gives 172, while one of
  // 50 gives 122 and is raised to 170.
  const float across = std::max(std::max(size.x, size.y) + 2.0f * ringMargin, ringMinSize);
  ring->anchorMin = ring->anchorMax = Vec2(0.0f);
  ring->pivot = Vec2(0.5f);
  ring->anchoredPosition = (seen.center() - area->screenRect().min) / scale;
  ring->sizeDelta = Vec2(across);
  shown.SetActive(true);
  return true;
}

void HintLadder::ShowCount() {
  if (!resultCount) return;
  const std::string count = std::to_string(taken_);
  ShowText(*resultCount, "result.hints", {count}, "HINTS: " + count);
}

void HintLadder::ShowLabel() {
  // Only the cooldown disables the button; it stays pressable during the notice.
  if (button) button->interactable = !(cooldown_ > 0.0f);
  if (!label) return;
  std::string key = "hint";
  std::vector<std::string> arguments;
  std::string fallback = "HINT";
  if (notice_ > 0.0f) {
    key = "hint.not_now";
    fallback = "NOT NOW: TRY THE LIT TIMES";
  } else if (cooldown_ > 0.0f) {
    key = "hint.wait";
    fallback = FormatCooldown(cooldown_);
    arguments.push_back(fallback);
  }
  // Update calls this every frame, but the text is set only when this string changes, about once a
  // second in a countdown.
  const std::string wanted = key + "\n" + fallback;
  if (wanted == shownLabel_) return;
  shownLabel_ = wanted;
  ShowText(*label, key, std::move(arguments), std::move(fallback));
}

}  // namespace ts
