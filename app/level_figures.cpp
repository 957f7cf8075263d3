/*
 * Measures a built level by playing through its timeline. MeasureLevel first counts what stands
 * still in the figures (drawn objects, movers, look-alikes), then drags the session's slider
 * through evenly spaced moments and probes each target at the widest and the closest view. The
 * best spans and the share of tappable moments go into the figures, and Difficulty turns them into
 * one score at the end. The slider and camera belong to the session, so measuring changes what it
 * shows.
 */
#include "app/level_figures.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/game_session.h"
#include "app/placed_objects.h"
#include "app/player_view.h"
#include "app/shape_signature.h"
#include "app/target_probe.h"
#include "control/player_controller.h"
#include "level/level_manager.h"
#include "platform/timeline_player.h"
#include "platform/ui/slider.h"

namespace ts {
namespace {

// A level starts with its slider in the middle (PlayerController::Initialized):
// a target findable there needs no dragging of time.
constexpr int kStartingStep = kFigureSampleSteps / 2;

// Compares whole placed objects: when the target is only a part, say a cat's head, the cat around
// it is what gets compared. A target that belongs to no placed object stands for itself.
std::size_t CountLookalikes(const GameObject& root, const GameObject& target) {
  const GameObject* placed = PlacedObjectOf(root, target);
  if (placed == nullptr) placed = &target;
  const ShapeSignature signature = SignatureOf(*placed);
  std::size_t count = 0;
  for (const GameObject* other : PlacedObjects(root)) {
    if (other != placed && LookAlike(signature, SignatureOf(*other))) ++count;
  }
  return count;
}

// The tap span of `target` in the view shown now, or nothing when it cannot be tapped.
std::optional<float> SpanNow(Engine& engine, const GameObject& target) {
  const std::optional<TapPoint> tap = FindTapPoint(engine, target, nullptr);
  if (!tap) return std::nullopt;
  return TapSpan(engine, target, tap->screen);
}

}  // namespace

// The middle of the sorted spans, or the mean of the two middle ones: 20, 30, 50 and 60 give 40. A
// target that was never tappable counts with its 0.
float MedianWidestDip(const LevelFigures& level) {
  std::vector<float> dips;
  for (const TargetFigures& target : level.targets) dips.push_back(target.widestDip);
  if (dips.empty()) return 0.0f;
  std::sort(dips.begin(), dips.end());
  const std::size_t middle = dips.size() / 2;
  return dips.size() % 2 == 1 ? dips[middle] : (dips[middle - 1] + dips[middle]) * 0.5f;
}

// Four targets with a median span of 24, four look-alikes and findable shares adding up to 2,
// among 90 objects, give 4 × 2 × 1.5 × 1.5 × 2 = 36.
double Difficulty(const LevelFigures& level) {
  if (level.targets.empty()) return 0.0;
  double lookalikes = 0.0;
  double findable = 0.0;
  for (const TargetFigures& target : level.targets) {
    lookalikes += static_cast<double>(target.lookalikes);
    findable += target.findable;
  }
  const double count = static_cast<double>(level.targets.size());
  const double median = std::max(1.0, static_cast<double>(MedianWidestDip(level)));
  return count * (48.0 / median) * (1.0 + lookalikes / count / 2.0) * (2.0 - findable / count) *
         std::log10(10.0 + static_cast<double>(level.objects));
}

LevelFigures MeasureLevel(GameSession& session, LevelManager& level) {
  Engine& engine = session.engine();
  const GameObject& root = level.gameObject();
  LevelFigures figures;
  figures.objects = CountDrawnObjects(root);
  if (const auto* timeline = root.GetComponent<TimelinePlayer>()) {
    figures.movers = CountMovers(root, *timeline);
  }
  // The two lists may differ in length; only targets that have both a picture and an object are
  // measured.
  const std::size_t count = std::min(level.samples.size(), level.findObjs.size());
  figures.targets.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    if (const GameObject* target = level.findObjs[k].get()) {
      figures.targets[k].lookalikes = CountLookalikes(root, *target);
    }
  }

  PlayerController& controller = session.controller();
  Slider& slider = session.timeSlider();
  std::vector<int> findableMoments(count, 0);
  // Both ends of the slider are sampled, which makes one moment more than there are steps: 41 for
  // 40.
  for (int step = 0; step <= kFigureSampleSteps; ++step) {
    slider.SetValue(static_cast<float>(step) / kFigureSampleSteps);
    session.Step(2);
    for (std::size_t k = 0; k < count; ++k) {
      const GameObject* target = level.findObjs[k].get();
      if (target == nullptr) continue;
      TargetFigures& figure = figures.targets[k];
      ShowWidestView(controller);
      const std::optional<float> widest = SpanNow(engine, *target);
      ShowClosestViewOf(controller, target->transform().position());
      const std::optional<float> closest = SpanNow(engine, *target);
      // The widest view is put back before time moves on, which also leaves the level in it after
      // the last target.
      ShowWidestView(controller);
      if (widest) figure.widestDip = std::max(figure.widestDip, *widest);
      if (closest) figure.closestDip = std::max(figure.closestDip, *closest);
      if (widest || closest) {
        // A moment counts once, whether one view or both can tap the target: 10 such moments out
        // of 41 give about 0.24.
        ++findableMoments[k];
        if (step == kStartingStep) figure.findableAtStart = true;
      }
    }
  }
  for (std::size_t k = 0; k < count; ++k) {
    figures.targets[k].findable =
        static_cast<double>(findableMoments[k]) / static_cast<double>(kFigureSampleSteps + 1);
  }
  // Comes last because the score reads the spans and findable shares filled in above.
  figures.difficulty = Difficulty(figures);
  return figures;
}

}  // namespace ts
