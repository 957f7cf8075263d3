/*
 * Keeps a label's text in step with the localizer by comparing version numbers each frame and
 * fetching the text again when they differ. ShowText goes through the label's component when the
 * key exists, else writes the fallback.
 */
#include "locale/localized_text.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace ts {

void LocalizedText::Start() {
  localizer_ = FindLocalizer(engine());
  Apply();
}

void LocalizedText::LateUpdate() {
  if (localizer_ && localizer_->version() != applied_) Apply();
}

void LocalizedText::Show(std::string newKey, std::vector<std::string> arguments) {
  key = std::move(newKey);
  arguments_ = std::move(arguments);
  // Show may run before Start has looked the localizer up.
  if (!localizer_) localizer_ = FindLocalizer(engine());
  Apply();
}

void LocalizedText::Apply() {
  if (!localizer_) return;
  // Noted before the lookups below, so a missing label or key is not tried again until the next
  // switch.
  applied_ = localizer_->version();
  auto* label = gameObject().GetComponent<Text>();
  if (label == nullptr) return;
  // A key the table lacks leaves the label with the scene's own text.
  if (std::optional<std::string> text = localizer_->Text(key, arguments_)) {
    label->text = std::move(*text);
  }
}

void ShowText(Text& label, std::string_view key, std::vector<std::string> arguments,
              std::string fallback) {
  auto* localized = label.gameObject().GetComponent<LocalizedText>();
  const Localizer* localizer = FindLocalizer(label.engine());
  // Asked without arguments: only whether the key exists matters here.
  if (localized != nullptr && localizer != nullptr && localizer->Text(key)) {
    localized->Show(std::string(key), std::move(arguments));
    return;
  }
  label.text = std::move(fallback);
}

}  // namespace ts
