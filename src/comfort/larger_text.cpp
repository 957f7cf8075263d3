#include "comfort/larger_text.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "profile/comfort.h"

namespace ts {
namespace {

// Levels screens rebuilt many times leave entries of texts that are gone.
constexpr std::size_t kForgetAbove = 512;

}  // namespace

void LargerText::LateUpdate() {
  const Comfort* comfort = FindComfort(engine());
  const float factor = comfort != nullptr ? comfort->textFactor() : 1.0f;
  // Nothing to undo while nothing was ever made larger.
  if (factor == 1.0f && sized_.empty()) return;
  Visit(gameObject(), factor);
  if (sized_.size() > kForgetAbove) ForgetGone();
}

void LargerText::Visit(GameObject& object, float factor) {
  if (!object.activeInHierarchy()) return;
  if (auto* text = object.GetComponent<Text>()) {
    auto [at, added] = sized_.try_emplace(text);
    Sized& entry = at->second;
    // A new text, one in the place of a text that is gone, or one whose size
    // code set since: its size now is its own.
    if (added || entry.text.get() != text || entry.set != text->fontSize) {
      entry = Sized{Ref<Text>(text), text->fontSize, text->fontSize};
    }
    const float wanted = entry.own * factor;
    if (text->fontSize != wanted) {
      text->fontSize = wanted;
      entry.set = wanted;
    }
  }
  Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i)
    Visit(transform.GetChild(i).gameObject(), factor);
}

void LargerText::ForgetGone() {
  std::erase_if(sized_, [](const auto& item) { return item.second.text.get() == nullptr; });
}

float LargerText::OwnSizeOf(const Text& text) const {
  const auto at = sized_.find(&text);
  if (at == sized_.end() || at->second.text.get() != &text) return text.fontSize;
  return at->second.own;
}

}  // namespace ts
