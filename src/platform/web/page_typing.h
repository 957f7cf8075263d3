// The page's hidden text box (app/web/page.js): focused while a text field of
// the game has the keyboard, so that a phone shows its own keyboard, and the
// text it receives handed over once committed. Only the web backend includes
// this.
#pragma once

#include <string>

namespace ts {

// Focuses the hidden box (true) or lets it go.
void PageShowKeyboard(bool shown);
// The UTF-8 text committed since the last call; an input method's text only
// once its composition ends. A burst longer than a field could hold is cut.
std::string TakePageTypedText();
// An input method is composing in the box: its keys (Backspace among them)
// edit the composition, not the field.
bool PageIsComposing();

}  // namespace ts
