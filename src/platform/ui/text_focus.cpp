#include "platform/ui/text_focus.h"

#include <memory>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"

namespace ts {

struct TextFocusSlot {
  std::unique_ptr<TextFocus> focus;
};

TextFocus& TextFocus::Of(Engine& engine) {
  TextFocusSlot& slot = engine.Context<TextFocusSlot>();
  if (!slot.focus) {
    slot.focus.reset(new TextFocus(engine));
    TextFocus* focus = slot.focus.get();
    engine.AddFrameHandler(FramePhase::kAfterInput, [focus] { focus->Process(); });
  }
  return *slot.focus;
}

void TextFocus::Give(InputField& field) {
  // The keyboard passes straight on: the field that had it ends its edit
  // without giving it up, so a phone's keyboard stays up between the two.
  InputField* before = focused_.get();
  focused_ = &field;
  if (before != nullptr && before != &field) before->EndEdit();
  engine_->backend().SetTextInputActive(true);
}

void TextFocus::Release(const InputField& field) {
  // A field on its way out no longer answers to its reference: null counts as it.
  const InputField* holder = focused_.get();
  if (holder != nullptr && holder != &field) return;
  focused_ = nullptr;
  engine_->backend().SetTextInputActive(false);
}

bool TextFocus::PressedOnAnotherField(Vec2 pointer) const {
  // That field takes the keyboard when the tap ends; till then this one keeps it.
  for (const GameObject* hit = EventSystem::Of(*engine_).HitTest(pointer); hit != nullptr;
       hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr) {
    if (const auto* other = hit->GetComponent<InputField>()) return other->IsInteractable();
    if (hit->GetComponent<Selectable>() != nullptr) return false;
  }
  return false;
}

void TextFocus::Process() {
  InputField* field = focused_.get();
  if (field == nullptr) return;  // a field gives the keyboard up as it goes
  if (!field->isActiveAndEnabled()) {
    field->EndEdit();
    return;
  }
  Input& input = engine_->input();
  if (input.GetMouseButtonDown(0) && !field->HitsAt(input.mousePosition()) &&
      !PressedOnAnotherField(input.mousePosition())) {
    field->EndEdit();
    return;
  }
  field->TakeTyping(input);
}

}  // namespace ts
