/*
 * Finds for each target picture of a level a time at which its object can be tapped.
 * FindTargetMoments rebuilds the session into the level, sweeps the slider from end to end once
 * per target, and picks the middle of the first run of good moments, away from the edges where the
 * target is about to become untappable. A level that cannot be built or a target without such a
 * moment throws, with the level's name in the message.
 */
#include "app/target_moments.h"

#include <stdexcept>

#include "app/game_session.h"
#include "app/target_probe.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/timeline_player.h"
#include "platform/ui/slider.h"
#include "profile/player_setting.h"

namespace ts {

// For no, yes, yes, yes, no, yes the first run covers 1 to 3 and the result is 2; the later run is
// ignored, even if it is longer. A run of even length gives the earlier of its two middle moments.
std::optional<std::size_t> MiddleOfFirstRun(const std::vector<bool>& findable) {
  std::size_t first = 0;
  while (first < findable.size() && !findable[first]) ++first;
  if (first == findable.size()) return std::nullopt;
  std::size_t last = first;
  while (last + 1 < findable.size() && findable[last + 1]) ++last;
  return first + (last - first) / 2;
}

// Both ends of a window belong to it, and an empty list contains no time.
bool InWindows(const std::vector<Vec2>& windows, double time) {
  for (const Vec2& window : windows) {
    if (time >= window.x && time <= window.y) return true;
  }
  return false;
}

LevelMoments FindTargetMoments(GameSession& session, std::uint16_t index, const std::string& name) {
  const std::string where = "level '" + name + "'";
  LevelManager* level = session.RebuildInto(index);
  if (level == nullptr) {
    throw std::runtime_error(where + " could not be built (see the errors above)");
  }
  const TimelinePlayer* timeline = level->gameObject().GetComponent<TimelinePlayer>();
  if (timeline == nullptr) throw std::runtime_error(where + ": the root has no TimelinePlayer");
  // Each picture needs an object at the same index, as the loop below reads both lists by k; spare
  // objects are let pass.
  if (level->findObjs.size() < level->samples.size()) {
    throw std::runtime_error(where + ": " + std::to_string(level->samples.size()) +
                             " target pictures but only " + std::to_string(level->findObjs.size()) +
                             " target objects");
  }

  LevelMoments moments;
  moments.level = name;
  Slider& slider = session.timeSlider();
  for (std::size_t k = 0; k < level->samples.size(); ++k) {
    const std::string at = where + ": target " + std::to_string(k);
    const GameObject* target = level->findObjs[k].get();
    if (target == nullptr) throw std::runtime_error(at + " is not in the level");
    // The level's find windows say when the target looks as a player finds
    // it (the skater lying on the ice, not skating before her fall): a
    // moment inside one is taken when there is such a tappable moment.
    const std::vector<Vec2> none;
    // A target beyond the end of findTimes has no windows, so its "meant" moments all stay false
    // and the plain tappable ones decide.
    const std::vector<Vec2>& windows = k < level->findTimes.size() ? level->findTimes[k] : none;
    std::vector<bool> tappable;
    std::vector<bool> meant;
    std::vector<double> times;
    BestReason best;
    for (int step = 0; step <= kMomentSweepSteps; ++step) {
      slider.SetValue(static_cast<float>(step) / kMomentSweepSteps);
      // The game has to run after the slider is set, before the probe and the timeline's clock are
      // read.
      session.Step(2);
      std::string reason;
      tappable.push_back(FindTapPoint(session.engine(), *target, &reason).has_value());
      // Windows and results are in the timeline's own time, not in slider fractions. The three
      // lists grow together, so one step index fits them all.
      times.push_back(timeline->time());
      meant.push_back(tappable.back() && InWindows(windows, times.back()));
      best.Note(reason);
    }
    std::optional<std::size_t> middle = MiddleOfFirstRun(meant);
    // Windows are a preference: when the target is never tappable inside one, any tappable run
    // will do.
    if (!middle) middle = MiddleOfFirstRun(tappable);
    if (!middle) {
      throw std::runtime_error(at + " '" + target->path() + "' cannot be tapped at any moment (" +
                               best.reason + ")");
    }
    moments.targets.push_back({target->path(), level->samples[k].path, times[*middle]});
  }
  return moments;
}

}  // namespace ts
