// LocalizedText: keeps a Text saying its key's text in the language the
// player reads, switching with the language.
//
// A label of the scene names its key in the scene file; code that fills a
// label with numbers or names (the step counter) gives the key and the
// arguments through ShowText, so the label keeps them across a switch.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "locale/localizer.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class LocalizedText final : public Component {
 public:
  static constexpr std::string_view kTypeName = "LocalizedText";

  std::string key;

  void Start() override;
  void LateUpdate() override;

  // Shows `newKey` with `arguments` now, and in each language switched to.
  void Show(std::string newKey, std::vector<std::string> arguments = {});

  static void Reflect(TypeBuilder<LocalizedText>& type) { type.Field("key", &LocalizedText::key); }

 private:
  void Apply();

  std::vector<std::string> arguments_;
  Ref<Localizer> localizer_;
  std::uint32_t applied_ = std::numeric_limits<std::uint32_t>::max();
};

// Shows the key's text on `label`: through its LocalizedText when it has one
// and the scene has the key, so that it follows a switch; else `fallback`.
void ShowText(Text& label, std::string_view key, std::vector<std::string> arguments,
              std::string fallback);

}  // namespace ts
