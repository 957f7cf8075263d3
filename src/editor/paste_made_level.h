// PasteMadeLevel: PASTE A CODE under MY LEVELS. It reads the clipboard (the
// answer may come a frame or more later, see clipboard.h), reads the text as
// a level to edit (pasted_level.h) and keeps it in the data folder's levels
// under a fresh id, like any level made here, then opens it in the editor.
// A code that cannot be opened says why on the panel's message line, and
// nothing of the player's levels or profile is touched.
#pragma once

#include <string>
#include <string_view>

#include "editor/level_editor.h"
#include "editor/made_levels_list.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class PasteMadeLevel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "PasteMadeLevel";

  Ref<LevelEditor> editor;
  Ref<MadeLevelsList> list;
  Ref<Text> message;

  void Paste();
  // What the player pasted, as the clipboard gave it.
  void Open(std::string_view pasted);

  static void Reflect(TypeBuilder<PasteMadeLevel>& type) {
    type.Field("editor", &PasteMadeLevel::editor)
        .Field("list", &PasteMadeLevel::list)
        .Field("message", &PasteMadeLevel::message)
        .Operation("Paste", &PasteMadeLevel::Paste);
  }

 private:
  void Say(const std::string& key, std::vector<std::string> arguments, std::string english);

  bool asking_ = false;  // a read of the clipboard is under way
};

}  // namespace ts
