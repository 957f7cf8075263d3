/*
 * Fills in the reason before switching the panel on, skips a panel or message that is not set, and
 * finds the notice by its object's name, giving null without one.
 */
#include "profile/save_notice.h"

#include "locale/localized_text.h"
#include "platform/engine.h"

namespace ts {

void SaveNotice::Show(std::string_view reason) {
  if (message) {
    ShowText(*message, "save.failed", {std::string(reason)},
             std::string(kLead) + std::string(reason));
  }
  if (panel) panel->SetActive(true);
}

void SaveNotice::Close() {
  if (panel) panel->SetActive(false);
}

SaveNotice* FindSaveNotice(Engine& engine) {
  GameObject* object = engine.Find(SaveNotice::kObjectName);
  return object != nullptr ? object->GetComponent<SaveNotice>() : nullptr;
}

}  // namespace ts
