// LargerText: the interface's texts under its object a quarter larger while
// the player asks for larger text (Comfort::largerText), back to their own
// size when not. The text layout shrinks a text that would not fit its box,
// so a label stays inside its control at either size.
//
// Each text's own size is remembered the first time it shows. Hidden
// originals that code copies (the levels screen's tile) are never changed,
// so a copy starts from the original's own size like any other text; a text
// whose size code changed since is taken at that new size.
#pragma once

#include <unordered_map>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class LargerText final : public Component {
 public:
  static constexpr std::string_view kTypeName = "LargerText";

  // After every label took its text for the frame: what draws next sees the size.
  void LateUpdate() override;

  // The size a text has without the factor; its current size if it was never seen.
  float OwnSizeOf(const Text& text) const;

  static void Reflect(TypeBuilder<LargerText>&) {}

 private:
  struct Sized {
    Ref<Text> text;
    float own = 0.0f;  // its size without the factor
    float set = 0.0f;  // the size it was given
  };
  void Visit(GameObject& object, float factor);
  void ForgetGone();

  std::unordered_map<const Text*, Sized> sized_;
};

}  // namespace ts
