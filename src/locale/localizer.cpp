#include "locale/localizer.h"

#include "platform/engine.h"
#include "platform/resources.h"

namespace ts {

void Localizer::Awake() {
  try {
    strings_ = engine().resources().Load<StringTable>(table);
  } catch (const std::exception& error) {
    // The labels keep the texts the scene gives them: readable, in one language.
    engine().log().Error(std::string("the interface stays in the scene's own words: ") +
                         error.what());
  }
}

void Localizer::SetLanguage(Language language) {
  if (language == language_) return;
  language_ = language;
  ++version_;
}

std::optional<std::string> Localizer::Text(std::string_view key,
                                           std::span<const std::string> arguments) const {
  if (strings_ == nullptr || !strings_->Contains(key)) return std::nullopt;
  return strings_->Format(key, language_, arguments);
}

namespace {

// The scene's localizer once found: labels, the clue line and the level title
// ask for it every frame, and a walk of a dense scene each time would cost.
struct FoundLocalizer {
  Ref<Localizer> localizer;
};

}  // namespace

Localizer* FindLocalizer(Engine& engine) {
  Ref<Localizer>& kept = engine.Context<FoundLocalizer>().localizer;
  if (Localizer* localizer = kept.get()) return localizer;
  Localizer* found = engine.FindObjectOfType<Localizer>();
  kept = found;
  return found;
}

}  // namespace ts
