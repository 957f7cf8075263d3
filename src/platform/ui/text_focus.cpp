#include "platform/ui/text_focus.h"

#include <memory>

#include "platform/engine.h"
#include "platform/input.h"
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
  InputField* before = focused_.get();
  if (before != nullptr && before != &field) before->EndEdit();
  focused_ = &field;
  engine_->backend().SetTextInputActive(true);
}

void TextFocus::Release(const InputField& field) {
  // A field on its way out no longer answers to its reference: null counts as it.
  const InputField* holder = focused_.get();
  if (holder != nullptr && holder != &field) return;
  focused_ = nullptr;
  engine_->backend().SetTextInputActive(false);
}

void TextFocus::Process() {
  InputField* field = focused_.get();
  if (field == nullptr) return;  // a field gives the keyboard up as it goes
  if (!field->isActiveAndEnabled()) {
    field->EndEdit();
    return;
  }
  Input& input = engine_->input();
  if (input.GetMouseButtonDown(0) && !field->HitsAt(input.mousePosition())) {
    field->EndEdit();
    return;
  }
  field->TakeTyping(input);
}

}  // namespace ts
