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

Localizer* FindLocalizer(const Engine& engine) {
  return engine.FindObjectOfType<Localizer>();
}

}  // namespace ts
