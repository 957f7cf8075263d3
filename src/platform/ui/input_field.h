// InputField: a box the player types one line of text into.
//
// A tap on it gives it the keyboard (text_focus.h): the caret blinks where the
// next character goes, typed text goes in there, Backspace takes away the
// character before the caret (a whole one, however many bytes it is) and the
// arrows move the caret. Enter, Escape, a press anywhere else, or the field
// going away ends the edit, and onEndEdit is called then. The text is cleaned
// and capped as text_editing.h says, whether typed, set by code or read from
// a scene.
//
// The field shows its text in `textComponent` and, while the text is empty
// and the field does not have the keyboard, `placeholder` (a label saying
// what to type) instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component_type.h"
#include "platform/input.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace ts {

class InputField final : public Selectable {
 public:
  static constexpr std::string_view kTypeName = "InputField";
  // The caret is shown, then hidden, this long each; an edit shows it again.
  static constexpr float kBlinkSeconds = 0.53f;
  static constexpr char kCaret[] = "|";

  Ref<Text> textComponent;
  Ref<GameObject> placeholder;
  std::int32_t maxLength = 0;  // characters; 0 or less: only kMostFieldCharacters
  UiEvent onEndEdit;

  const std::string& text() const { return text_; }
  // As code sets it: cleaned and capped, the caret at its end; no onEndEdit.
  void SetText(std::string_view text);
  std::size_t caret() const { return caret_; }
  bool isFocused() const { return focused_; }
  // What the field shows now: the text, with the caret while it is lit.
  std::string shownText() const;

  // Takes the keyboard (from any other field); the caret goes to the end.
  void Focus();
  // Gives the keyboard up and calls onEndEdit; nothing when not focused.
  void EndEdit();
  // This frame's typing and editing keys, taken from `input` (text focus
  // calls it while the field has the keyboard).
  void TakeTyping(Input& input);

  void OnPointerUp(Vec2 pointer, bool stillOver) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Reflect(TypeBuilder<InputField>& type) {
    type.Field("interactable", &InputField::interactable)
        .Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("maxLength", &InputField::maxLength)
        .Field("onEndEdit", &InputField::onEndEdit);
  }

 private:
  std::size_t cap() const { return maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0; }
  void Show();

  std::string text_;
  std::size_t caret_ = 0;
  bool focused_ = false;
  float blink_ = 0.0f;  // seconds since the caret last came on
};

}  // namespace ts
