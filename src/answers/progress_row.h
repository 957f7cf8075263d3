// ProgressRow: the row of the level's targets above the banner, one small
// square per target showing its picture, in finding order and centred; a
// found one darkens under a tick, the one now sought is outlined and those
// still to come are a little faded, so the three read apart at a glance. It
// is built again at each level's hand-over (restart, skip and the next level
// too), holds no control and takes no taps. It is drawn before the time
// slider, whose handle reaches a little past its track over the row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "level/game_manager.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace ts {

class ProgressRow final : public Component {
 public:
  static constexpr std::string_view kTypeName = "ProgressRow";

  Ref<GameManager> game;
  ImageRef tick;
  float square = 38.0f;  // canvas units across
  float gap = 8.0f;
  float outline = 2.0f;  // how far the outline of the one sought reaches past its square
  Vec4 outlineColor{1.0f, 0.84f, 0.30f, 1.0f};
  Vec4 foundShade{0.38f, 0.38f, 0.42f, 1.0f};
  Vec4 toComeShade{0.85f, 0.85f, 0.85f, 0.7f};

  void Awake() override;

  std::size_t squareCount() const { return squares_.size(); }
  // The square of target `index`, null past the row's end.
  RectTransform* SquareOf(std::size_t index) const;
  bool IsTicked(std::size_t index) const;
  // The index of the outlined square, none once every target is found.
  std::optional<std::size_t> outlined() const;

  // A found picture on its way into square `index`: the square keeps its
  // picture, untouched, until Land(index) (the tick comes with the picture).
  // A rebuild forgets what was awaited.
  void AwaitLanding(std::size_t index);
  void Land(std::size_t index);

  static void Reflect(TypeBuilder<ProgressRow>& type) {
    type.Field("game", &ProgressRow::game)
        .Field("tick", &ProgressRow::tick)
        .Field("square", &ProgressRow::square)
        .Field("gap", &ProgressRow::gap)
        .Field("outline", &ProgressRow::outline)
        .Field("outlineColor", &ProgressRow::outlineColor)
        .Field("foundShade", &ProgressRow::foundShade)
        .Field("toComeShade", &ProgressRow::toComeShade);
  }

 private:
  struct Square {
    Ref<Image> frame;  // the outline, behind the picture
    Ref<Image> picture;
    Ref<GameObject> tick;
  };

  void Rebuild();
  void Show(std::uint8_t found);

  std::vector<Square> squares_;
  std::vector<std::size_t> awaited_;  // squares a found picture is flying into
};

}  // namespace ts
