// TextFocus: which text field has the keyboard, one at most in an engine.
//
// In the input phase of every frame the field that has it takes that frame's
// typing, and no key of that frame reaches the game's shortcuts (an R typed
// into a clue restarts nothing). A press that lands off the field ends its
// edit, unless it lands on another field, which takes the keyboard over when
// the tap ends; the field going inactive ends it too. The
// backend is told when the keyboard is taken and given up, so that a phone's
// page shows its keyboard meanwhile.
#pragma once

#include "platform/math.h"
#include "platform/ref.h"

namespace ts {

class Engine;
class InputField;

class TextFocus {
 public:
  // The engine's; installs it on first use.
  static TextFocus& Of(Engine& engine);

  InputField* focused() const { return focused_.get(); }
  // `field` takes the keyboard; the field that had it ends its edit first.
  void Give(InputField& field);
  // The keyboard is given up if `field` has it.
  void Release(const InputField& field);

  void Process();

 private:
  explicit TextFocus(Engine& engine) : engine_(&engine) {}
  bool PressedOnAnotherField(Vec2 pointer) const;
  friend struct TextFocusSlot;

  Engine* engine_;
  Ref<InputField> focused_;
};

}  // namespace ts
