// VersionLabel: the settings screen's small line saying which version of the
// game this is, in the language the player reads.
#pragma once

#include <string>

#include "locale/localized_text.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "timeseek_version.h"

namespace ts {

class VersionLabel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "VersionLabel";

  Ref<Text> label;

  // In Start, after the label's LocalizedText has found the localizer: from
  // then on the label keeps the version across a language switch.
  void Start() override {
    if (!label) return;
    const std::string version(kGameVersion);
    ShowText(*label, "settings.version", {version}, "Version " + version);
  }

  static void Reflect(TypeBuilder<VersionLabel>& type) {
    type.Field("label", &VersionLabel::label);
  }
};

}  // namespace ts
