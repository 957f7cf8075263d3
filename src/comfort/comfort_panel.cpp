/*
 * Keeps the labels of the comfort choices in step with the current settings and language. Start
 * draws them once, and Update then compares two version numbers each frame and redraws only when
 * one has changed. ShowChoices reads the settings afresh every time and treats a missing Comfort
 * as every choice off.
 */
#include "comfort/comfort_panel.h"

#include <optional>
#include <vector>

#include "locale/localized_text.h"
#include "locale/localizer.h"
#include "platform/engine.h"
#include "profile/comfort.h"

namespace ts {
namespace {

// Builds a label from a translated state word and a translated line, each with an English
// fallback; "LARGER TEXT" switched on falls back to "LARGER TEXT: ON". A label that is not set is
// skipped.
void ShowChoice(const Ref<Text>& label, const char* key, const char* english, bool on) {
  Text* text = label.get();
  if (text == nullptr) return;
  const char* stateKey = on ? "comfort.on" : "comfort.off";
  const Localizer* localizer = FindLocalizer(text->engine());
  std::optional<std::string> state =
      localizer != nullptr ? localizer->Text(stateKey) : std::nullopt;
  const std::string shown = state.value_or(on ? "ON" : "OFF");
  ShowText(*text, key, {shown}, std::string(english) + ": " + shown);
}

}  // namespace

void ComfortPanel::Start() {
  ShowChoices();
}

void ComfortPanel::Update() {
  const Comfort* comfort = FindComfort(engine());
  const Localizer* localizer = FindLocalizer(engine());
  const std::uint32_t choices = comfort != nullptr ? comfort->version() : 0;
  const std::uint32_t language = localizer != nullptr ? localizer->version() : 0;
  // A missing Comfort or Localizer counts as version 0, so one that appears later with another
  // version triggers a redraw. shown_ makes sure the first drawing is not skipped, whatever the
  // numbers are.
  if (shown_ && choices == shownChoices_ && language == shownLanguage_) return;
  ShowChoices();
}

void ComfortPanel::ShowChoices() {
  const Comfort* comfort = FindComfort(engine());
  const Localizer* localizer = FindLocalizer(engine());
  shown_ = true;
  // The versions are stored here rather than in Update, so the drawing made by Start counts too
  // and is not repeated on the next frame.
  shownChoices_ = comfort != nullptr ? comfort->version() : 0;
  shownLanguage_ = localizer != nullptr ? localizer->version() : 0;
  const bool motion = comfort != nullptr && comfort->reduceMotion;
  const bool mark = comfort != nullptr && comfort->strongMark;
  const bool larger = comfort != nullptr && comfort->largerText;
  const bool buzz = comfort != nullptr && comfort->vibrate;
  ShowChoice(reduceMotionLabel, "comfort.reduce_motion", "REDUCE MOTION", motion);
  ShowChoice(strongMarkLabel, "comfort.strong_mark", "STRONGER FIND MARK", mark);
  ShowChoice(largerTextLabel, "comfort.larger_text", "LARGER TEXT", larger);
  ShowChoice(vibrateLabel, "comfort.vibrate", "VIBRATE ON A FIND", buzz);
  // Where the device cannot buzz the toggle would promise what never comes.
  if (GameObject* toggle = vibrateToggle.get()) {
    const bool can = comfort != nullptr && comfort->canVibrate();
    // SetActive is called only on a real change; without a Comfort the toggle is hidden.
    if (toggle->activeSelf() != can) toggle->SetActive(can);
  }
}

}  // namespace ts
