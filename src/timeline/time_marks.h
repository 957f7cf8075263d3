// TimeMarks: what the time slider's track tells of the level's time, drawn
// under the slider's fill and handle (so the handle always shows and always
// takes the touch):
//   - tick marks, one per tenth of the timeline, along the bottom edge;
//   - the level's moments (LevelManager::events: the dawn, the rain, the
//     train's arrival) as small icons along the top edge, each at its time's
//     part of the timeline, sitting over the hint's lit stretches of "when";
//   - a mark for each target found, at the slider's time of the find, along
//     the bottom edge.
// The icons and found marks are made again at each level's hand-over. None of
// it is a control or takes a tap: the slider under it still gets every one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "level/game_manager.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace ts {

class TimeMarks final : public Component {
 public:
  static constexpr std::string_view kTypeName = "TimeMarks";

  Ref<GameManager> game;
  Ref<Slider> slider;
  int tickCount = 10;  // stretches between ticks: a tick at each tenth, both ends included
  Vec2 tickSize{4.0f, 16.0f};
  Vec4 tickColor{0.85f, 0.88f, 0.95f, 0.7f};
  std::string iconFolder = "Images/UI/Events/";
  float iconSize = 46.0f;    // canvas units across (about 40 dip on a phone)
  float iconHeight = 0.80f;  // the icons' centre, as a part of the track's height
  ImageRef foundMark;        // the tick of a found target
  float foundSize = 32.0f;
  float foundHeight = 0.20f;

  void Awake() override;

  struct Mark {
    Ref<RectTransform> rect;
    float fraction = 0.0f;  // of the track, 0 at its left end
    std::string icon;       // the moment's icon; empty for ticks and found marks
  };
  const std::vector<Mark>& ticks() const { return ticks_; }
  const std::vector<Mark>& moments() const { return moments_; }
  const std::vector<Mark>& founds() const { return founds_; }

  static void Reflect(TypeBuilder<TimeMarks>& type) {
    type.Field("game", &TimeMarks::game)
        .Field("slider", &TimeMarks::slider)
        .Field("tickCount", &TimeMarks::tickCount)
        .Field("tickSize", &TimeMarks::tickSize)
        .Field("tickColor", &TimeMarks::tickColor)
        .Field("iconFolder", &TimeMarks::iconFolder)
        .Field("iconSize", &TimeMarks::iconSize)
        .Field("iconHeight", &TimeMarks::iconHeight)
        .Field("foundMark", &TimeMarks::foundMark)
        .Field("foundSize", &TimeMarks::foundSize)
        .Field("foundHeight", &TimeMarks::foundHeight);
  }

 private:
  // A picture of the given size whose centre sits at (fraction, height) of the track.
  Mark Place(std::string name, const ImageRef& sprite, float fraction, float height, Vec2 size,
             Vec4 color);
  void Clear(std::vector<Mark>& marks);
  void PlaceMoments();
  void MarkFound(std::uint8_t step);

  std::vector<Mark> ticks_;
  std::vector<Mark> moments_;
  std::vector<Mark> founds_;
};

}  // namespace ts
