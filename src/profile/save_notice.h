// SaveNotice: tells the player that progress cannot be saved.
//
// A save that fails never stops the game: it plays on from what it holds in
// memory. The player still has to know that closing the game will lose that
// progress, so the first failed save of a run shows this small panel ("Progress
// cannot be saved: <reason>") above the time slider, clear of the other
// controls, until its close button hides it. It lives on a root object of its
// own named kObjectName, found by name when a save first fails, which may be
// before this component awakes.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class Engine;

class SaveNotice final : public Component {
 public:
  static constexpr std::string_view kTypeName = "SaveNotice";
  static constexpr std::string_view kObjectName = "SaveNotice";
  static constexpr std::string_view kLead = "Progress cannot be saved: ";

  Ref<GameObject> panel;  // hidden until Show
  Ref<Text> message;

  void Show(std::string_view reason);
  void Close();

  bool shown() const { return panel && panel->activeSelf(); }

  static void Reflect(TypeBuilder<SaveNotice>& type) {
    type.Field("panel", &SaveNotice::panel)
        .Field("message", &SaveNotice::message)
        .Operation("Close", &SaveNotice::Close);
  }
};

// The game scene's notice; null when the scene has none.
SaveNotice* FindSaveNotice(Engine& engine);

}  // namespace ts
