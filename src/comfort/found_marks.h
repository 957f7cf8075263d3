// FoundMarks: with the stronger find mark on (Comfort::strongMark), every
// target found in this level gets a dashed ring round it and a check at the
// ring's top right, besides its outline, so that a find reads by shape and
// not only by colour. The marks follow their targets as the camera and the
// timeline move them, hide while a target is not shown, and go with the
// level (every hand-over starts without). Turning the choice on marks the
// targets found already; turning it off hides the marks. The layer spans
// the screen and takes no taps.
#pragma once

#include <vector>

#include "level/game_manager.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace ts {

class FoundMarks final : public Component {
 public:
  static constexpr std::string_view kTypeName = "FoundMarks";
  static constexpr const char* kRingName = "FoundRing";
  static constexpr const char* kCheckName = "FoundCheck";

  Ref<GameManager> game;
  ImageRef ring;
  ImageRef check;
  float ringMargin = 28.0f;    // canvas units between the target's region and the ring
  float ringMinSize = 120.0f;  // canvas units across
  float checkSize = 72.0f;
  Vec4 ringColor{1.0f, 1.0f, 1.0f, 0.95f};

  void Awake() override;
  // After the camera moved: the marks go where their targets show now.
  void LateUpdate() override;

  // How many targets carry a mark now (shown or not).
  std::size_t markCount() const { return marks_.size(); }

  static void Reflect(TypeBuilder<FoundMarks>& type) {
    type.Field("game", &FoundMarks::game)
        .Field("ring", &FoundMarks::ring)
        .Field("check", &FoundMarks::check)
        .Field("ringMargin", &FoundMarks::ringMargin)
        .Field("ringMinSize", &FoundMarks::ringMinSize)
        .Field("checkSize", &FoundMarks::checkSize)
        .Field("ringColor", &FoundMarks::ringColor);
  }

 private:
  struct Mark {
    Ref<GameObject> target;
    Ref<RectTransform> ring;
    Ref<RectTransform> check;
  };
  void Clear();
  void MarkFound();
  // The main camera, found once and kept while it is in use.
  const Camera* MainCamera();
  void Place(Mark& mark, const Camera* camera, float scale, const RectTransform& layer);
  static void Show(const Ref<RectTransform>& piece, bool shown);

  std::vector<Mark> marks_;
  Ref<Camera> camera_;
};

}  // namespace ts
