// MuteLabel: keeps the mute button's label saying whether the sound is on,
// whatever changed it (the button, the M key, the saved profile at start).
#pragma once

#include <optional>
#include <string>

#include "locale/localized_text.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "profile/player_setting.h"

namespace ts {

class MuteLabel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "MuteLabel";

  Ref<PlayerSetting> setting;
  Ref<Text> label;
  std::string soundOnText = "SOUND ON";
  std::string soundOffText = "SOUND OFF";

  void LateUpdate() override {
    if (!setting || !label) return;
    const bool mute = setting->isMute;
    // The label's LocalizedText follows a language switch by itself.
    if (shown_ == mute) return;
    shown_ = mute;
    ShowText(*label, mute ? "settings.sound_off" : "settings.sound_on", {},
             mute ? soundOffText : soundOnText);
  }

  static void Reflect(TypeBuilder<MuteLabel>& type) {
    type.Field("setting", &MuteLabel::setting)
        .Field("label", &MuteLabel::label)
        .Field("soundOnText", &MuteLabel::soundOnText)
        .Field("soundOffText", &MuteLabel::soundOffText);
  }

 private:
  std::optional<bool> shown_;  // the state the label says
};

}  // namespace ts
