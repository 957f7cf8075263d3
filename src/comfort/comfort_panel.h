// ComfortPanel: the settings screen's comfort panel. Its toggle buttons call
// the Comfort setting; this shows each one's state on its label ("REDUCE
// MOTION: ON"), in the language now, and hides the vibration toggle where the
// device cannot buzz.
#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class ComfortPanel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "ComfortPanel";

  Ref<Text> reduceMotionLabel;
  Ref<Text> strongMarkLabel;
  Ref<Text> largerTextLabel;
  Ref<Text> vibrateLabel;
  Ref<GameObject> vibrateToggle;

  void Start() override;
  // Before the texts are sized and drawn: the labels say what holds now.
  void Update() override;

  static void Reflect(TypeBuilder<ComfortPanel>& type) {
    type.Field("reduceMotionLabel", &ComfortPanel::reduceMotionLabel)
        .Field("strongMarkLabel", &ComfortPanel::strongMarkLabel)
        .Field("largerTextLabel", &ComfortPanel::largerTextLabel)
        .Field("vibrateLabel", &ComfortPanel::vibrateLabel)
        .Field("vibrateToggle", &ComfortPanel::vibrateToggle);
  }

 private:
  void ShowChoices();

  std::uint32_t shownChoices_ = 0;
  std::uint32_t shownLanguage_ = 0;
  bool shown_ = false;
};

}  // namespace ts
