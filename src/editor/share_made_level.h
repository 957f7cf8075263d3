// ShareMadeLevel: SHARE in the editor's top band. The level being made is
// kept, checked as TRY IT checks it (made_level_faults.h, then the sweep of
// try_check.h on the built level), and, when it passes, its share code
// (made_level_sharing.h) goes on the clipboard: the bare code on the
// desktop, to paste into a friend's game; in a browser the page's link with
// ?play=, which opens straight into play. The editor's status line says
// which. A fault comes back to the editor in plain words, as a try's does.
//
// The sweep builds the level in place of the player's for a moment; a level
// that passed it and has not changed since is not swept again.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "editor/kit_shape.h"
#include "editor/level_editor.h"
#include "editor/made_level.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"

namespace ts {

class ShareMadeLevel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "ShareMadeLevel";

  Ref<LevelEditor> editor;

  void Share();

  // The sweep is under way: SHARE waits for it.
  bool checking() const { return checking_; }

  static void Reflect(TypeBuilder<ShareMadeLevel>& type) {
    type.Field("editor", &ShareMadeLevel::editor).Operation("Share", &ShareMadeLevel::Share);
  }

 private:
  void Keep(const MadeLevel& level);
  void Copy(const MadeLevel& level);
  const KitShape& ShapeOf(std::string_view kit);

  std::shared_ptr<KitShapeCache> shapes_;
  std::optional<MadeLevel> passed_;  // the level as the last sweep passed it
  bool checking_ = false;
};

}  // namespace ts
