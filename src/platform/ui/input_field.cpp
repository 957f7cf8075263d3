/*
 * Edits one line of text at a caret counted in bytes and mirrors it into a label and a hint. Focus
 * takes the keyboard through TextFocus; while it is held, TakeTyping applies a frame's keys and
 * LateUpdate advances the blink. EndEdit and OnDestroy hand the keyboard back.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/text_editing.h"
#include "platform/ui/text_focus.h"

namespace ts {

void InputField::Awake() {
  // Installed here, not at the first tap: the frame's services may not be
  // added while they run.
  TextFocus::Of(engine());
  SetText(text_);  // a scene's text is outside input too
}

void InputField::SetText(std::string_view text) {
  text_ = CleanFieldText(text, cap());
  caret_ = text_.size();
  blink_ = 0.0f;
  Show();
}

std::string InputField::shownText() const {
  // A full blink lasts 1.06 seconds: at 0.6 the caret is hidden, at 1.2 the remainder is 0.14 and
  // it shows again.
  if (!focused_ || std::fmod(blink_, 2.0f * kBlinkSeconds) >= kBlinkSeconds) return text_;
  std::string shown = text_;
  shown.insert(caret_, kCaret);
  return shown;
}

void InputField::Focus() {
  if (!IsInteractable()) return;
  TextFocus::Of(engine()).Give(*this);
  focused_ = true;
  caret_ = text_.size();
  blink_ = 0.0f;
  Show();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before Release and the callback, so a nested EndEdit stops at the guard above.
  focused_ = false;
  TextFocus::Of(engine()).Release(*this);
  Show();
  onEndEdit.Invoke();
}

void InputField::TakeTyping(Input& input) {
  const std::size_t before = caret_;
  const std::string held = text_;
  caret_ = InsertTyped(text_, caret_, input.typedText(), cap());
  bool ended = false;
  for (const Key key : input.keysPressed()) {
    if (key == Key::kBackspace) caret_ = EraseBefore(text_, caret_);
    if (key == Key::kLeft) caret_ = CaretLeft(text_, caret_);
    if (key == Key::kRight) caret_ = CaretRight(text_, caret_);
    if (key == Key::kEnter || key == Key::kEscape) ended = true;
  }
  input.ClaimKeyboard();
  // The text is compared too: typing x and pressing Left in one frame turns "ab" with caret 1 into
  // "axb" with caret 1 again.
  if (caret_ != before || text_ != held) blink_ = 0.0f;
  if (ended) {
    EndEdit();
  } else {
    Show();
  }
}

void InputField::OnPointerUp(Vec2, bool stillOver) {
  // Tapped again while focused, it asks for the keyboard again: a phone's
  // player may have put it away.
  if (stillOver && IsInteractable()) Focus();
}

void InputField::LateUpdate() {
  if (!focused_) return;
  blink_ += engine().time().unscaledDeltaTime();
  Show();
}

void InputField::OnDisable() {
  EndEdit();
}

// Lets go of the keyboard without Show or onEndEdit; if OnDisable ran first, focused_ is already
// false.
void InputField::OnDestroy() {
  if (focused_) {
    focused_ = false;
    TextFocus::Of(engine()).Release(*this);
  }
}

void InputField::Show() {
  if (Text* label = textComponent.get()) label->text = shownText();
  if (GameObject* hint = placeholder.get()) {
    const bool shown = text_.empty() && !focused_;
    if (hint->activeSelf() != shown) hint->SetActive(shown);
  }
}

}  // namespace ts
