// FindFlight: the answer to a find. The found picture flies from the target
// picture at the top into its square of the progress row, shrinking on the
// way and slowing as it arrives, and the square takes its tick as it lands;
// a chime plays (the game's own find sound and effect play as before). With
// reduced motion (Comfort) nothing flies: the square takes its picture and
// tick at once. It lives on the layer over the console and takes no taps.
// While an advertisement or a covering panel shows, nothing starts.
#pragma once

#include <cstdint>

#include "answers/answer_sounds.h"
#include "answers/progress_row.h"
#include "level/game_manager.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/rect_transform.h"

namespace ts {

class FindFlight final : public Component {
 public:
  static constexpr std::string_view kTypeName = "FindFlight";
  static constexpr float kSeconds = 0.5f;
  static constexpr const char* kFlyerName = "FoundPicture";

  Ref<GameManager> game;
  Ref<AnswerSounds> sounds;
  Ref<RectTransform> sample;  // where the picture starts: the target picture
  Ref<ProgressRow> row;       // where it lands

  void Awake() override;

  static void Reflect(TypeBuilder<FindFlight>& type) {
    type.Field("game", &FindFlight::game)
        .Field("sounds", &FindFlight::sounds)
        .Field("sample", &FindFlight::sample)
        .Field("row", &FindFlight::row);
  }

 private:
  void Answer(std::uint8_t step);
};

}  // namespace ts
