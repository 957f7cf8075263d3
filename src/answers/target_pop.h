// TargetPop: a found target swells a little and settles back (its scale 1 ->
// 1.15 -> 1 times its own, over 0.3 s), so the player sees which object the
// find was. A target whose scale the level's timeline animates is left to
// the timeline, which would fight the pulse frame by frame. The last find
// brings the result panel, which answers it instead. While an advertisement
// or a covering panel shows, nothing starts; nor with reduced motion (Comfort).
#pragma once

#include <cstdint>

#include "level/game_manager.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace ts {

class TargetPop final : public Component {
 public:
  static constexpr std::string_view kTypeName = "TargetPop";
  static constexpr float kPeak = 1.15f;
  static constexpr float kRiseSeconds = 0.12f;
  static constexpr float kSettleSeconds = 0.18f;

  Ref<GameManager> game;

  void Awake() override;

  // Whether a track of the level's timeline sets the target's scale.
  static bool ScaleIsAnimated(const GameObject& level, const GameObject& target);

  static void Reflect(TypeBuilder<TargetPop>& type) { type.Field("game", &TargetPop::game); }

 private:
  void Answer(std::uint8_t step);
};

}  // namespace ts
