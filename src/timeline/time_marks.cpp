/*
 * Places small images along the time slider's track. Awake puts down the ticks once and listens
 * for two game events: a level made ready clears the old moments and finds and places the new
 * level's moments, and a found target adds a mark at the slider's present value. Place makes the
 * images, and the lists keep their marks so that Clear can destroy them.
 */
#include "timeline/time_marks.h"

#include <algorithm>
#include <cmath>

#include "level/level_manager.h"
#include "platform/engine.h"
#include "platform/timeline_player.h"

namespace ts {

void TimeMarks::Awake() {
  // Without both references nothing is placed or listened for, so the handlers use them without a
  // check.
  if (!game || !slider) {
    engine().log().Error("TimeMarks on '" + gameObject().path() + "' needs its game and slider");
    return;
  }
  // The lower bound keeps the division below from being by zero. The loop includes both ends: 10
  // stretches give 11 ticks at 0, 0.1 and so on to 1, and a count of 0 gives two, at 0 and 1.
  const int stretches = std::clamp(tickCount, 1, 100);
  for (int k = 0; k <= stretches; ++k) {
    const float fraction = static_cast<float>(k) / static_cast<float>(stretches);
    // The height is half the tick as a part of 140: a tick 16 high has its centre at 8 / 140,
    // about 0.057, and so stands on the bottom edge of a track 140 high.
    ticks_.push_back(Place("Tick" + std::to_string(k), ImageRef{}, fraction,
                           tickSize.y * 0.5f / 140.0f, tickSize, tickColor));
  }
  // The listeners hold a Ref instead of `this`, so an event that comes after the component is gone
  // does nothing.
  const Ref<TimeMarks> self(*this);
  game->events.levelReady.Listen("TimeMarks", [self] {
    if (TimeMarks* marks = self.get()) marks->PlaceMoments();
  });
  game->events.targetFound.Listen("TimeMarks", [self](std::uint8_t step, Vec3) {
    if (TimeMarks* marks = self.get()) marks->MarkFound(step);
  });
}

TimeMarks::Mark TimeMarks::Place(std::string name, const ImageRef& sprite, float fraction,
                                 float height, Vec2 size, Vec4 color) {
  GameObject& piece = engine().CreateGameObject(std::move(name), &transform());
  auto& rect = piece.AddComponent<RectTransform>();
  // Anchored at its part of the track, so that it keeps its time when the
  // track is resized with the screen.
  rect.anchorMin = rect.anchorMax = Vec2(fraction, height);
  rect.pivot = Vec2(0.5f);
  rect.anchoredPosition = Vec2(0.0f);
  rect.sizeDelta = size;
  auto& image = piece.AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  image.preserveAspect = true;
  image.raycastTarget = false;
  return Mark{Ref<RectTransform>(rect), fraction, {}};
}

void TimeMarks::Clear(std::vector<Mark>& marks) {
  for (const Mark& mark : marks) {
    // An object may be gone before its mark, so the reference is tested first.
    if (RectTransform* rect = mark.rect.get()) engine().Destroy(rect->gameObject());
  }
  marks.clear();
}

void TimeMarks::PlaceMoments() {
  // Cleared before the early returns, so that a level without moments does not keep the last
  // level's marks.
  Clear(moments_);
  Clear(founds_);
  const LevelManager* level = game->currentLevel.get();
  if (level == nullptr || level->events.empty()) return;
  const auto* timeline = level->gameObject().GetComponent<TimelinePlayer>();
  const double duration = timeline != nullptr ? timeline->duration() : 0.0;
  const std::string where = "level '" + level->gameObject().name() + "'";
  // Written as a negation so that NaN is refused too; a level without a TimelinePlayer also ends
  // here, with 0.
  if (!(duration > 0.0)) {
    engine().log().Error(where + " has moments but no timeline to place them on");
    return;
  }
  for (std::size_t i = 0; i < level->events.size(); ++i) {
    const LevelEvent& event = level->events[i];
    // A moment exactly at the end is kept, at fraction 1. One past it is skipped, and the names of
    // the others still carry their index in the level's list.
    if (event.time > duration) {
      engine().log().Error(where + ": moment " + std::to_string(i) + " at " +
                           std::to_string(event.time) + " s is past its timeline's end");
      continue;
    }
    // The slider's fraction of a time, as the scrubber reads it (single precision).
    const float fraction = event.time / static_cast<float>(duration);
    Mark mark =
        Place("Moment" + std::to_string(i) + "_" + event.icon, ImageRef{iconFolder + event.icon},
              fraction, iconHeight, Vec2(iconSize), Vec4(1.0f));
    mark.icon = event.icon;
    moments_.push_back(std::move(mark));
  }
}

void TimeMarks::MarkFound(std::uint8_t step) {
  // An empty slider range puts the mark at 0 instead of dividing by zero. On a range of 2 to 6, a
  // value of 3 gives 0.25.
  const float range = slider->maxValue - slider->minValue;
  const float fraction =
      range != 0.0f ? std::clamp((slider->value() - slider->minValue) / range, 0.0f, 1.0f) : 0.0f;
  founds_.push_back(Place("Found" + std::to_string(step), foundMark, fraction, foundHeight,
                          Vec2(foundSize), Vec4(1.0f)));
}

}  // namespace ts
