// MissedTapRing: the answer to a tap on the scene that found nothing (no
// target there, not the one sought, or one found already): a small ring at
// the tap point that grows a little and fades out, and a soft sound. It lives
// on a layer that spans the screen over the console; it changes nothing of
// the game and takes no taps. While an advertisement or a covering panel
// shows, nothing starts.
#pragma once

#include "answers/answer_sounds.h"
#include "level/game_manager.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class MissedTapRing final : public Component {
 public:
  static constexpr std::string_view kTypeName = "MissedTapRing";
  static constexpr float kSeconds = 0.4f;
  static constexpr float kStartScale = 0.6f;
  static constexpr const char* kRingName = "MissRing";

  Ref<GameManager> game;
  Ref<AnswerSounds> sounds;
  ImageRef ring;
  float size = 110.0f;  // canvas units across, at its full growth
  Vec4 color{1.0f, 0.96f, 0.86f, 0.9f};

  void Awake() override;

  static void Reflect(TypeBuilder<MissedTapRing>& type) {
    type.Field("game", &MissedTapRing::game)
        .Field("sounds", &MissedTapRing::sounds)
        .Field("ring", &MissedTapRing::ring)
        .Field("size", &MissedTapRing::size)
        .Field("color", &MissedTapRing::color);
  }

 private:
  void Answer(Vec3 screenPoint);
};

}  // namespace ts
